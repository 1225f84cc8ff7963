#pragma once
// The death screen of the run: "Canvas_death" with its price line, heart stock, and the revive
// and give-up buttons, hidden until the hero's death routine shows it.
#include "platform/core/world.h"

namespace kit {

/// Builds "Canvas_death", hidden, with `sc_canvas_death` and its widgets.
void build_death_screen(kilat::World& world);

}  // namespace kit
