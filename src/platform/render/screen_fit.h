#pragma once
// Fits the world to the shape of the screen, once a frame before it advances (headless too, at
// the run's --size): every camera's aspect follows the part of the game area that it covers, so
// a wider screen sees more of the world across and logic that reads the aspect (visibility, the
// boss's anchor) sees what the player sees; pointer positions are read in that screen's pixels.
#include "platform/render/graphics.h"

namespace kilat {

class World;

/// Where the world is drawn in an output of `width` by `height` pixels: all of it when 16:9 or
/// wider, else the centred 16:9 band across its width (bars above and below).
[[nodiscard]] Rect letterboxed_game_area(int width, int height);

void fit_screen(World& world, int width, int height);

}  // namespace kilat
