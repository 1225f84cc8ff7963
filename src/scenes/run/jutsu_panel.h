#pragma once
// The sign panel of the lightning jutsu, "Canvas_jutsu": hidden until a charged jutsu is released.
// Its picture "img_nojutsu" carries the panel's script; six numbered sign buttons and the bar of
// the time left sit below it.
#include "platform/core/world.h"

namespace kit {

void build_jutsu_panel(kilat::World& world);

}  // namespace kit
