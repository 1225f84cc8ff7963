#pragma once
// The canvases of the run: the in-run display with its controls, the pause screen, the death
// screen and the hand-sign panel.
#include "platform/core/world.h"

namespace kit {

/// Builds "Canvas", "Canvas_pause", "Canvas_death" and "Canvas_jutsu" with their widgets.
void build_run_hud(kilat::World& world);

}  // namespace kit
