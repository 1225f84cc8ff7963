/*
 * Holds the damage and death steps that the enemies share, without state of its own: callers pass
 * in their health and bonus fields, which are changed in place. Upgrades have to be added before
 * the first hit, since take_hit just sums what it is given.
 */
#include "enemies/enemy_kit.h"

#include "platform/core/world.h"
#include "platform/render/reduce_flashing.h"
#include "platform/store/prefs_store.h"
#include "state/goods.h"
#include "state/names.h"

using namespace kilat;

namespace enemy_kit {

// The copied struct still holds references, so the sums land in the caller's fields; a second call
// would add the upgrades twice.
void add_upgrade_bonus(PrefsStore& prefs, HitBonus bonus) {
  bonus.sword += goods::effect(prefs, goods::kSword).hit;
  bonus.shuriken += goods::effect(prefs, goods::kShuriken).hit;
  bonus.jumpkick += goods::effect(prefs, goods::kKick).hit;
  bonus.jutsu += goods::effect(prefs, goods::kJutsu).hit;
}

// Health is not clamped: 10 less a sword's 20 leaves -10, so callers must test for zero or less.
bool take_hit(World& world, std::string_view tag, const HitTable& table, const HitBonus& bonus,
              int& health) {
  if (tag == tags::kMixShuriken) {
    health -= table.shuriken + bonus.shuriken;
  } else if (tag == tags::kMixSword) {
    health -= table.sword + bonus.sword;
  } else if (tag == tags::kHeroBody) {
    world.send(world.find(objects::kHero), messages::kHeroKena, table.touch);
    return false;
  } else if (tag == tags::kMixJumpkick) {
    health -= table.jumpkick + bonus.jumpkick;
  } else if (tag == tags::kJutsuLightning) {
    health -= table.jutsu + bonus.jutsu;
  } else {
    return false;
  }
  return true;
}

float hurt_alpha(World& world) {
  return soften_flash(0.6f, 1, reduce_flashing(world.prefs()));
}

// The level must exist and have at least one child.
Obj release_soul(World& world, const Template& soul, Vec3 at, Vec3 rotation, float spread) {
  const float u = world.random().range_float(-spread, spread);
  const float v = world.random().range_float(-spread, spread);
  Obj made = world.create(soul, at + Vec3{u, v, 0}, rotation);
  made->set_parent(&world.find(objects::kObjLevel)->child(0));
  return made;
}

}  // namespace enemy_kit
