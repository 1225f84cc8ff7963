#include "scenes/test/sc_kelelawar.h"

#include <cstdio>

#include "state/names.h"

using namespace kilat;

void sc_kelelawar::frame_step() {
  const Vec3 target = find(objects::kRockman)->position();
  const Vec3 here = object().position();
  const float d = distance(target, here);
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(d));
  log_line(text);
  // No stop at arrival: the bat keeps pushing into the character.
  if (d < 7) object().translate_world((target - here).normalized() * (2 * time().delta_time));
}
