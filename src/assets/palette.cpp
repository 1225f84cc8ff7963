/*
 * Keeps one colour ramp per key character in fixed tables, with a flag that tells a defined key
 * from an unused slot.
 */
#include "assets/palette.h"

namespace art {

Materials::Materials(std::initializer_list<std::pair<char, Ramp>> entries) {
  for (const auto& [key, ramp] : entries) set(key, ramp);
}

void Materials::set(char key, Ramp ramp) {
  const auto i = static_cast<unsigned char>(key);
  // Keys past 127 have no slot and are dropped.
  if (i >= ramps_.size()) return;
  ramps_[i] = ramp;
  defined_[i] = true;
}

const Ramp* Materials::find(char key) const {
  const auto i = static_cast<unsigned char>(key);
  return i < ramps_.size() && defined_[i] ? &ramps_[i] : nullptr;
}

kilat::Rgba8 night_sky_color() {
  return pal::kSkyHigh;
}

}  // namespace art
