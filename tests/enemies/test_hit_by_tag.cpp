// Every enemy against every tag that can touch it, in the real run scene: each attack lowers its
// health by that enemy's own base plus the bonus of that attack's upgrade, and shows the hurt
// flash; the hero's body hurts the hero by that enemy's strength; any other tag does nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "assets/art_boss.h"
#include "enemies/enemy_rig.h"
#include "enemies/sc_boss1.h"
#include "enemies/sc_enemy_bat.h"
#include "enemies/sc_enemy_bear.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/run/bat.h"
#include "scenes/run/bear.h"
#include "scenes/run/boss.h"
#include "state/keys.h"

namespace {

using namespace kilat;

// Levels chosen so that every attack's bonus differs from every other's (shuriken 3 × 3,
// sword 2 × 4, kick blast 1 × 12, jutsu 4 × 15): a bonus read for the wrong attack shows.
struct Attack {
  std::string_view tag;
  std::string_view key;
  int level;
  int bonus;
};
constexpr std::array<Attack, 4> kAttacks = {{
    {tags::kMixShuriken, keys::kUpgradeShuriken, 3, 9},
    {tags::kMixSword, keys::kUpgradeSword, 2, 8},
    {tags::kMixJumpkick, keys::kUpgradeKickblast, 1, 12},
    {tags::kJutsuLightning, keys::kUpgradeJutsuLightning, 4, 60},
}};

struct EnemyCase {
  const char* name;
  Template (*make)();
  int& (*health)(GameObject&);
  Vec3 aim;                 // from the enemy's position to where its body is hit
  std::array<int, 4> base;  // damage before the bonus, in the order of kAttacks
  float touch;              // what touching the hero's body takes from its life
};

Vec3 boss_body() {
  const Vec2 c = art::boss_body_centre();
  return {c.x, c.y, 0};
}

const EnemyCase kEnemies[] = {
    {"Bear",
     kit::bear_template,
     [](GameObject& o) -> int& { return o.get<sc_enemy_bear>()->darah_beruang; },
     {0, 0.9f, 0},
     {5, 20, 40, 60},
     0.3f},
    {"Bat",
     kit::bat_template,
     [](GameObject& o) -> int& { return o.get<sc_enemy_bat>()->darah_bat; },
     {0, 0.9f, 0},
     {10, 30, 40, 50},
     0.2f},
    {"Boss",
     kit::boss_template,
     [](GameObject& o) -> int& { return o.get<sc_boss1>()->darah_boss1; },
     boss_body(),
     {5, 30, 40, 80},
     0.3f},
};

class HitByTagTest : public kilat::testing::EnemyRig,
                     public ::testing::WithParamInterface<EnemyCase> {
 protected:
  /// Far to the right of the hero, where none of them reaches the hero by itself.
  static constexpr Vec3 kAside{30, 1, 0};

  void SetUp() override {
    for (const Attack& a : kAttacks) prefs->set_int(a.key, a.level);
    start_clear_run();
    enemy = &spawn(GetParam().make(), kAside);
  }
  int& health() { return GetParam().health(*enemy); }
  float alpha() { return enemy->get<SpriteRenderer>()->color.a; }
  void strike_body(std::string_view tag) { strike(*enemy, tag, GetParam().aim); }
  /// A hero at full life, long past the invulnerability of its last hit.
  void fresh_hero() {
    hero().darah_hero = 1;
    hero().delayKebal = 1000;
  }

  GameObject* enemy = nullptr;
};

TEST_P(HitByTagTest, EachAttackTakesItsBasePlusItsOwnBonusAndFlashes) {
  for (std::size_t i = 0; i < kAttacks.size(); ++i) {
    SCOPED_TRACE(kAttacks[i].tag);
    health() = 1000;  // survives every hit, so each one can be measured
    strike_body(kAttacks[i].tag);
    EXPECT_EQ(1000 - health(), GetParam().base[i] + kAttacks[i].bonus);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    frames(30);  // the flash is over half a second after the hit
    EXPECT_FLOAT_EQ(alpha(), 1);
  }
}

TEST_P(HitByTagTest, TheHerosBodyHurtsTheHeroByTheEnemysStrengthAndNeverTheEnemy) {
  fresh_hero();
  const int before = health();
  strike_body(tags::kHeroBody);
  EXPECT_FLOAT_EQ(hero().darah_hero, 1 - GetParam().touch);
  EXPECT_EQ(health(), before);
  EXPECT_FLOAT_EQ(alpha(), 1);  // no check routine ran
}

TEST_P(HitByTagTest, OtherTagsTouchNeitherTheEnemyNorTheHero) {
  fresh_hero();
  const int before = health();
  // Near misses of real tags count as other tags: the match is on the whole text.
  for (std::string_view tag : {tags::kTanah, tags::kEnemy, tags::kMixLevel,
                               std::string_view("mix_swor"), std::string_view("Mix_sword")}) {
    SCOPED_TRACE(tag);
    strike_body(tag);
    EXPECT_EQ(health(), before);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_FLOAT_EQ(hero().darah_hero, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Enemies, HitByTagTest, ::testing::ValuesIn(kEnemies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
