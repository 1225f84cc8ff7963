/*
 * Moves the object itself, scaled by frame time to keep its speed steady.
 */
#include "world/sc_bground1.h"

using namespace kilat;

void sc_bground1::frame_step() {
  const sc_hero& hero = hero_.get(world());
  if (hero.statHeroMati || hero.statLightningJutsu) return;
  object().translate({-1 * time().delta_time, 0, 0});
}
