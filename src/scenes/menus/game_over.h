#pragma once
// The scene "game_over": the night behind a red shade, blood splashes, the title, the run's
// figures and the new-run and menu buttons, the interstitial's camera and the screen's music.
#include "platform/core/world.h"

namespace kit {

/// Builds the scene "game_over".
void build_game_over(kilat::World& world);

}  // namespace kit
