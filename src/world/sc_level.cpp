/*
 * Checks the hero's flags before each move; on its message, it asks for the replacement chunk
 * before destroying its own object.
 */
#include "world/sc_level.h"

#include "hero/sc_hero.h"
#include "state/names.h"

using namespace kilat;

void sc_level::frame_step() {
  scriptHero = find(objects::kHero)->get<sc_hero>();
  if (scriptHero->stat_stop_level || scriptHero->statLightningJutsu) return;
  object().translate({speed_bg * time().delta_time, 0, 0});
}

void sc_level::hilangkan_level() {
  send(find(objects::kObjLevel), messages::kTanahTambahan);
  destroy(object());
}
