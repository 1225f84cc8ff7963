#pragma once
// The level streamer on "obj_level": builds the first six ground chunks, appends a chunk each
// time one leaves the view (from the pool of the present 120-metre stretch), places bears and
// bats on every new chunk, and sets the scroll speed of all chunks at once.
#include <string_view>
#include <vector>

#include "platform/core/script.h"

class sc_teks_distance;

class sc_obj_level : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_obj_level::tanah_tambahan>("tanah_tambahan"),
                 kilat::receive<&sc_obj_level::tambah_kecepatan_bg>("tambah_kecepatan_bg"))

  std::vector<kilat::Template> levelGame;  // 0..4 the even stretches' pool, 5..8 the odd ones'
  std::vector<kilat::Template> preEnemy;   // found by name: the bear and the bat, in any order

  void start() override;
  /// Appends one chunk after the newest one.
  void tanah_tambahan();
  /// Sets the speed of every chunk there is now; later chunks keep their template's speed.
  void tambah_kecepatan_bg(float kec);

 private:
  void buat_tanah();
  void buat_enemy(kilat::Obj newLevel);
  /// The entry of preEnemy named `name`; LookupError when there is none.
  const kilat::Template& enemy_template(std::string_view name) const;
  /// Creates a chunk 25 units after the last child and records it in newLevel.
  void append_chunk();

  float panjang_tanah = 25;
  int tanah_show_awal = 0;
  int tanah_show_end = 4;
  kilat::Obj newLevel;
  kilat::Obj scTeksDistance;  // the object of the distance counter, taken after the first build
  kilat::Obj newEnemyBear;
  kilat::Obj newEnemyBat;
};
