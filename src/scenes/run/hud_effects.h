#pragma once
// The run's screen effects: the thunder's flash of the whole view, and the souls flying to the
// soul counter.
#include "platform/core/world.h"

namespace kit {

/// Adds the flash canvas under the in-run display and the soul flights over it; needs "Canvas"
/// with "txtSoul" and "soul_icon".
void build_hud_effects(kilat::World& world);

}  // namespace kit
