#pragma once
// The scene "game_level": the run.
#include "platform/core/world.h"

namespace kit {

/// Builds the whole run: camera and backdrop, level streamer, hero, fall limit, canvases.
void build_game_level(kilat::World& world);

}  // namespace kit
