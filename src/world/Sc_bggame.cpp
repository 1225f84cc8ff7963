/*
 * Raises the texture's x offset by 0.1 per second, so the picture moves while the object stays
 * put.
 */
#include "world/Sc_bggame.h"

#include "platform/render/sprite_renderer.h"

using namespace kilat;

void Sc_bggame::frame_step() {
  const sc_hero& hero = hero_.get(world());
  if (hero.statHeroMati || hero.statLightningJutsu) return;
  object().get<SpriteRenderer>()->material().texture_offset.x += 0.1f * time().delta_time;
}
