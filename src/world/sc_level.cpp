#include "world/sc_level.h"

#include <algorithm>
#include <vector>

#include "state/names.h"
#include "world/sc_particle_item.h"

using namespace kilat;

void sc_level::frame_step() {
  const sc_hero& hero = scriptHero.get(world());
  if (hero.stat_stop_level || hero.statLightningJutsu) return;
  object().translate({speed_bg * time().delta_time, 0, 0});
}

void sc_level::hilangkan_level() {
  send(find(objects::kObjLevel), messages::kTanahTambahan);
  hand_on_souls();
  destroy(object());
}

// Dying enemies hang their souls on the oldest chunk; a soul still flying when that chunk goes
// rides on with the next one instead of going with it.
void sc_level::hand_on_souls() {
  GameObject& level = *find(objects::kObjLevel);
  const auto& chunks = level.children();
  const auto here = std::find(chunks.begin(), chunks.end(), &object());
  if (here == chunks.end() || here + 1 == chunks.end()) return;
  GameObject& next = **(here + 1);
  std::vector<GameObject*> souls;
  for (GameObject* child : object().children())
    if (child->try_get<sc_particle_item>() != nullptr) souls.push_back(child);
  for (GameObject* soul : souls) soul->set_parent(&next);
}
