#pragma once
// Fits the world to the shape of the screen, once a frame before it advances (headless too, at
// the run's --size): every camera's aspect follows the part of the game area that it covers, so
// a wider screen sees more of the world across and logic that reads the aspect (visibility, the
// boss's anchor) sees what the player sees; pointer positions are read in that screen's pixels.
namespace kilat {

class World;

void fit_screen(World& world, int width, int height);

}  // namespace kilat
