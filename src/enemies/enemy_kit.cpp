#include "enemies/enemy_kit.h"

#include "platform/store/prefs_store.h"
#include "platform/core/world.h"
#include "state/keys.h"
#include "state/names.h"
#include "state/upgrade_levels.h"

using namespace kilat;

namespace enemy_kit {

void add_upgrade_bonus(PrefsStore& prefs, HitBonus bonus) {
  bonus.sword += keys::upgrade_level(prefs, keys::kUpgradeSword) * 4;
  bonus.shuriken += keys::upgrade_level(prefs, keys::kUpgradeShuriken) * 3;
  bonus.jumpkick += keys::upgrade_level(prefs, keys::kUpgradeKickblast) * 12;
  bonus.jutsu += keys::upgrade_level(prefs, keys::kUpgradeJutsuLightning) * 15;
}

Obj release_soul(World& world, const Template& soul, Vec3 at, Vec3 rotation, float spread) {
  const float u = world.random().range_float(-spread, spread);
  const float v = world.random().range_float(-spread, spread);
  Obj made = world.create(soul, at + Vec3{u, v, 0}, rotation);
  made->set_parent(&world.find(objects::kObjLevel)->child(0));
  return made;
}

}  // namespace enemy_kit
