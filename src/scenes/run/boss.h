#pragma once
// The boss's template with its explosion, and the electric ball it fires: scripts in
// enemies/sc_boss1 and enemies/sc_bola_listrik, art in assets/art_boss, sounds in
// assets/sounds_boss.
#include "platform/core/template.h"

namespace kit {

kilat::Template boss_template();
/// One blast of the dying boss, repeating until the boss goes.
kilat::Template boss_explosion_template();
kilat::Template electric_ball_template();

}  // namespace kit
