#pragma once
// What the bear, the bat and the boss share: the upgrade bonus added to their hit bonuses when
// they start, and the soul pickups they release when they die.
#include "platform/core/math.h"
#include "platform/core/obj.h"
#include "platform/core/template.h"

namespace kilat {
class PrefsStore;
class World;
}  // namespace kilat

namespace enemy_kit {

/// The four per-attack damage bonuses of one enemy.
struct HitBonus {
  int& sword;
  int& shuriken;
  int& jumpkick;
  int& jutsu;
};

/// Adds each attack's hit at its line's stored level (goods.h; a missing key reads level 0).
void add_upgrade_bonus(kilat::PrefsStore& prefs, HitBonus bonus);

/// The colour with another alpha: the hurt flash and the death keep the sprite's own tint.
[[nodiscard]] inline kilat::Color with_alpha(kilat::Color c, float alpha) {
  c.a = alpha;
  return c;
}

/// One soul pickup at `at` + (u, v), u and then v drawn from [-spread, spread], made a child of
/// the oldest ground chunk so that it scrolls with the level.
kilat::Obj release_soul(kilat::World& world, const kilat::Template& soul, kilat::Vec3 at,
                        kilat::Vec3 rotation, float spread);

}  // namespace enemy_kit
