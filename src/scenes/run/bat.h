#pragma once
// The bat's template, with its puff: script in enemies/sc_enemy_bat, art in assets/art_bat,
// sounds in assets/sounds_bat.
#include "platform/core/template.h"

namespace kit {

kilat::Template bat_template();
/// The puff of smoke in which a bat vanishes.
kilat::Template bat_poff_template();

}  // namespace kit
