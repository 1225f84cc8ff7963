#pragma once
// The flash of the whole view when a thunder strike lands: a pale blue-white cover that fades out
// in 0.15 s of real time, so that a pause at the moment of a strike cannot hold the screen bright.
#include <string_view>

#include "platform/core/script.h"
#include "state/names.h"

namespace kilat {
class UiImage;
}

class sc_kilat_layar : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_kilat_layar::nyalakan>("nyalakan"))
  static constexpr std::string_view kName = objects::kKilatLayar;
  static constexpr float kFadeTime = 0.15f;

  void start() override;
  void frame_step() override;
  /// Lights the flash at full strength; it fades from there.
  void nyalakan();
  /// The cover's opacity now, 0 when no flash is showing.
  [[nodiscard]] float opacity() const;

 private:
  kilat::UiImage* cover = nullptr;
  float sisaWaktu = 0;  // real seconds left of the fade
  float puncak = 0.6f;  // the opacity at the strike
};
