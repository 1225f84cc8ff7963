#pragma once
// The sign panel on "img_nojutsu": deals the numbers 1 to 6 out over the six sign buttons at
// random, shows the picture of each correct sign, and runs the 500-frame timer of the sign entry
// with its bar; when the time is up it cancels the jutsu and ends it a second later.
#include <vector>

#include "platform/core/script.h"
#include "platform/render/sprite.h"

class sc_signs : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_signs::panggil_jutsu>("panggil_jutsu"),
                 kilat::receive<&sc_signs::ganti_gambar_jutsu>("ganti_gambar_jutsu"))
  KILAT_FIELDS(KILAT_FIELD(sc_signs, urut_jutsu), KILAT_FIELD(sc_signs, timer_jutsu))

  std::vector<kilat::Sprite> arJutsu;  // entry n (1 to 5): the picture after the n-th sign

 private:
  std::vector<int> angkaurut;

 public:
  int urut_jutsu = 0;  // the number that the next press must carry

 private:
  float timer_jutsu = 0;  // frames left
  float default_timer_jutsu = 500;

 public:
  void start() override;
  void frame_step() override;
  /// Shuffles the numbers over the buttons and starts the timer afresh.
  void panggil_jutsu();
  /// Shows the picture of the sign just entered.
  void ganti_gambar_jutsu(int nomor);
  /// Frames left for the sign entry.
  [[nodiscard]] float time_left() const { return timer_jutsu; }

 private:
  /// The end of a failed entry: the jutsu is over a second later.
  kilat::Routine selesai_jutsu();
};
