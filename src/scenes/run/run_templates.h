#pragma once
// The templates that the run creates while it plays besides its enemies (bear.h, bat.h, boss.h):
// soul pickups, the air-kick effect and the bubble shield.
#include "platform/core/template.h"

namespace kit {

kilat::Template soul_template();
kilat::Template jumpkick_effect_template();
kilat::Template bubble_template();

}  // namespace kit
