#pragma once
// The bear's template, with its blood effect: script in enemies/sc_enemy_bear, art in
// assets/art_bear, sounds in assets/sounds_bear.
#include "platform/core/template.h"

namespace kit {

kilat::Template bear_template();
/// The blood that bursts from a dying bear.
kilat::Template bear_blood_template();

}  // namespace kit
