#include "world/Sc_bggame.h"

#include "hero/sc_hero.h"
#include "platform/render/sprite_renderer.h"
#include "state/names.h"

using namespace kilat;

void Sc_bggame::frame_step() {
  const sc_hero* hero = hero_.get(world()).get<sc_hero>();
  if (hero->statHeroMati || hero->statLightningJutsu) return;
  object().get<SpriteRenderer>()->material().texture_offset.x += 0.1f * time().delta_time;
}
