#pragma once
// The templates that the run creates while it plays: enemies, the boss and its electric ball,
// soul pickups, the air-kick effect and the bubble shield.
#include "platform/template.h"

namespace kit {

kilat::Template bear_template();
kilat::Template bat_template();
kilat::Template boss_template();
kilat::Template electric_ball_template();
kilat::Template soul_template();
kilat::Template jumpkick_effect_template();
kilat::Template bubble_template();

}  // namespace kit
