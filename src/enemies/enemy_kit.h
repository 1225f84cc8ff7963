#pragma once
// What the bear, the bat and the boss share: the upgrade bonus added to their hit bonuses when
// they start, what each of the hero's attacks does to them, the hurt flash, and the soul pickups
// they release when they die.
#include <string_view>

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

/// What one kind of enemy loses to each of the hero's attacks before its bonus, and how hard
/// its touch hits the hero.
struct HitTable {
  int shuriken;
  int sword;
  int jumpkick;
  int jutsu;
  float touch;  // the "hero_kena" strength sent when the hero's body touches it
};

/// Answers a trigger contact by the other object's tag. An attack lowers `health` by its base
/// in `table` plus its bonus and answers true, so that the enemy runs its health check; the
/// hero's body is sent "hero_kena" with `table.touch`; any other tag does nothing.
bool take_hit(kilat::World& world, std::string_view tag, const HitTable& table,
              const HitBonus& bonus, int& health);

/// How long a hit that an enemy survives shows it translucent.
inline constexpr float kHurtSeconds = 0.5f;

/// The alpha of the hurt flash, softened when the player asked for softer flashes.
[[nodiscard]] float hurt_alpha(kilat::World& world);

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
