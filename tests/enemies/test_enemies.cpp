// Bears and bats in the real run scene: damage by tag and upgrade level, contact with the hero,
// the hurt flash, deaths, souls, kill counters, and how they move at the hero.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "enemies/enemy_rig.h"
#include "enemies/sc_enemy_bat.h"
#include "enemies/sc_enemy_bear.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/run/bat.h"
#include "scenes/run/bear.h"
#include "screens/sc_pause_gameplay.h"
#include "state/goods.h"
#include "state/keys.h"

namespace {

using namespace kilat;

// The order is a contract: the bear and bat arrays in DamageCase are indexed by position here, so
// moving a tag means moving the numbers of every case with it.
constexpr std::array<std::string_view, 4> kAttackTags = {tags::kMixShuriken, tags::kMixSword,
                                                         tags::kMixJumpkick, tags::kJutsuLightning};

// Tests here read an enemy's state from outside, through its public health field and its sprite's
// alpha. They place it at kAside when only a staged strike should affect it: bears stand still at
// 7.25 units from the hero and bats at 7, so x = 30 is well clear.
class EnemyTest : public kilat::testing::EnemyRig {
 protected:
  /// Far to the right of the hero, where neither enemy moves by itself.
  static constexpr Vec3 kAside{30, 1, 0};
  // Alpha tells the states apart: 1 is unhurt, 0.6 the hurt flash, 0.5 a dead bear and 0.1 a dead
  // bat.
  float alpha(GameObject& o) { return o.get<SpriteRenderer>()->color.a; }
};

// ---------------------------------------------------------------- damage

constexpr int kNoKey = INT_MIN;

// One store of upgrade levels and the damage both enemies must then take. As kNoKey is INT_MIN,
// the lowest level a case can really store is INT_MIN + 1, which LevelsBelowZero uses.
struct DamageCase {
  const char* name;
  int shuriken, sword, kick, jutsu;  // upgrade levels stored, or kNoKey
  std::array<int, 4> bear;           // damage per tag, in the order of kAttackTags
  std::array<int, 4> bat;
};

class EnemyDamageTest : public EnemyTest, public ::testing::WithParamInterface<DamageCase> {};

// Measures damage as the drop from a health of 1000, reset for each tag. A kill would strip
// colliders and spoil the following hits, so the health has to stay far above the largest damage,
// 120.
TEST_P(EnemyDamageTest, EachTagLowersHealthByItsBaseAndUpgradeBonus) {
  const DamageCase& c = GetParam();
  const std::array<std::pair<std::string_view, int>, 4> levels = {{
      {keys::kUpgradeShuriken, c.shuriken},
      {keys::kUpgradeSword, c.sword},
      {keys::kUpgradeKickblast, c.kick},
      {keys::kUpgradeJutsuLightning, c.jutsu},
  }};
  // Levels go into the store before the enemies are spawned, because an enemy picks up its bonus
  // when it starts. A kNoKey entry is skipped, which leaves the key absent instead of storing a 0.
  for (auto [key, level] : levels)
    if (level != kNoKey) prefs->set_int(key, level);
  start_clear_run();
  GameObject& bear = spawn(kit::bear_template(), kAside);
  // Four units apart, so that an attack of radius 0.6 staged on one enemy does not also touch the
  // other.
  GameObject& bat = spawn(kit::bat_template(), kAside + Vec3{4, 0, 0});
  auto& bear_script = *bear.get<sc_enemy_bear>();
  auto& bat_script = *bat.get<sc_enemy_bat>();
  for (std::size_t i = 0; i < kAttackTags.size(); ++i) {
    SCOPED_TRACE(kAttackTags[i]);
    bear_script.darah_beruang = 1000;  // survives every hit, so each one can be measured
    bat_script.darah_bat = 1000;
    strike(bear, kAttackTags[i]);
    strike(bat, kAttackTags[i]);
    EXPECT_EQ(1000 - bear_script.darah_beruang, c.bear[i]);
    EXPECT_EQ(1000 - bat_script.darah_bat, c.bat[i]);
  }
}

// Each number is base + level × step, with steps of 3, 4, 12 and 15 in tag order. At the top
// levels a bear takes 5 + 9 × 3 = 32 from a shuriken and 60 + 4 × 15 = 120 from the jutsu.
// LevelsOverTheTop must give the same numbers, since 10 counts as 9 and 5 as 4, and INT_MAX must
// not overflow the product.
INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemyDamageTest,
    ::testing::Values(
        // A store that has never seen the shop: every level reads 0, only the base counts.
        DamageCase{
            "NoUpgradeKeys", kNoKey, kNoKey, kNoKey, kNoKey, {5, 20, 40, 60}, {10, 30, 40, 50}},
        DamageCase{"FirstLevels", 1, 1, 1, 1, {8, 24, 52, 75}, {13, 34, 52, 65}},
        DamageCase{"TopLevels", 9, 9, 4, 4, {32, 56, 88, 120}, {37, 66, 88, 110}},
        // Levels edited by hand count as the nearest level of the shop's range.
        DamageCase{
            "LevelsOverTheTop", INT_MAX, 10, 5, INT_MAX, {32, 56, 88, 120}, {37, 66, 88, 110}},
        DamageCase{"LevelsBelowZero",
                   -1,
                   -4,
                   INT_MIN + 1,
                   -2147483647,
                   {5, 20, 40, 60},
                   {10, 30, 40, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The ground, another enemy and the level tag go through the same strike as a real attack, so only
// the tag can make the difference. Health stays at the full 50, and an alpha of 1 shows that no
// flash began.
TEST_F(EnemyTest, OtherTagsDoNothing) {
  start_clear_run();
  GameObject& bear = spawn(kit::bear_template(), kAside);
  for (std::string_view tag : {tags::kTanah, tags::kEnemy, tags::kMixLevel}) strike(bear, tag);
  EXPECT_EQ(bear.get<sc_enemy_bear>()->darah_beruang, 50);
  EXPECT_EQ(alpha(bear), 1);
}

TEST_F(EnemyTest, ABonusFromSceneSetupGainsTheUpgradeOnTop) {
  prefs->set_int(keys::kUpgradeSword, 2);
  start_clear_run();
  // Created directly and not through spawn(), which would run a frame and with it the start, too
  // early for the bonus below to be in place.
  Obj bear = world.create(kit::bear_template(), kAside);
  bear->get<sc_enemy_bear>()->hit_plus_sword = 10;  // before its start
  frames(1);
  strike(*bear, tags::kMixSword);
  // 50 - (20 + 10 + 8) leaves 12. A start that overwrote the preset bonus instead of adding to it
  // would leave 22.
  EXPECT_EQ(bear->get<sc_enemy_bear>()->darah_beruang, 50 - (20 + 10 + 2 * 4));
}

struct AttackLine {
  const char* name;
  std::string_view tag;
  const goods::Upgrade* upgrade;  // the line whose level adds to this attack's damage
};

class BatOneHitTest : public EnemyTest, public ::testing::WithParamInterface<AttackLine> {};

// Every level of the attack's line, from a store that has never seen the shop up to the line's
// top: the weakest is a shuriken with no upgrade at all, 10 against a health of 10.
TEST_P(BatOneHitTest, ABatDiesFromAnySingleHitAtEveryLevel) {
  const AttackLine& line = GetParam();
  start_clear_run();
  // Level -1 stands for no key and has to come first: once a later round has stored a level, the
  // key is there for the rest of the loop. The scene is shared, as each round's new bat reads the
  // store again.
  for (int level = -1; level <= line.upgrade->top; ++level) {
    SCOPED_TRACE(level < 0 ? std::string("no key") : "level " + std::to_string(level));
    if (level >= 0) prefs->set_int(line.upgrade->key, level);
    // Held by handle because the bat is destroyed during the round, and the handle then tests
    // false where a reference would dangle.
    const Obj bat = spawn(kit::bat_template(), kAside);  // reads the level as it starts
    strike(*bat, line.tag);
    // Still readable here: a dead bat stays for 0.4 s, or 24 frames, and the strike returns within
    // 3 frames of the kill. The 30 frames that follow take it past its end.
    EXPECT_LE(bat->get<sc_enemy_bat>()->darah_bat, 0);
    frames(30);
    EXPECT_FALSE(bat) << "still there 0.4 s after its death";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, BatOneHitTest,
    ::testing::Values(AttackLine{"Shuriken", tags::kMixShuriken, &goods::kShuriken},
                      AttackLine{"Sword", tags::kMixSword, &goods::kSword},
                      AttackLine{"Jumpkick", tags::kMixJumpkick, &goods::kKick},
                      AttackLine{"Jutsu", tags::kJutsuLightning, &goods::kJutsu}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the hero's body

struct ContactCase {
  const char* name;
  bool bear;
  // The hero starts with a life of 1, so 0.7 means the touch cost 0.3.
  float life_after;
};

class EnemyContactTest : public EnemyTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(EnemyContactTest, TouchingTheHeroHurtsTheHeroAndNeverTheEnemy) {
  const ContactCase& c = GetParam();
  start_clear_run();
  hero().delayKebal = 1000;  // long past the invulnerability of the start
  // Spawned right on the hero, so the one frame inside spawn() already brings the contact. The
  // hero's invulnerability must have been run out before this line, or the touch would cost
  // nothing.
  GameObject& enemy = spawn(c.bear ? kit::bear_template() : kit::bat_template(), {0, 1, 0});
  EXPECT_FLOAT_EQ(hero().darah_hero, c.life_after);
  if (c.bear)
    EXPECT_EQ(enemy.get<sc_enemy_bear>()->darah_beruang, 50);
  else
    EXPECT_EQ(enemy.get<sc_enemy_bat>()->darah_bat, 10);
  EXPECT_EQ(alpha(enemy), 1);  // no check routine ran
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyContactTest,
                         ::testing::Values(ContactCase{"Bear", true, 0.7f},
                                           ContactCase{"Bat", false, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hurt and death

TEST_F(EnemyTest, BearSurvivesSixShurikensWithFlashesThatPauseFreezes) {
  // Level 1 makes a shuriken worth 5 + 3 = 8, so six take 48 of the bear's 50 and leave 2.
  prefs->set_int(keys::kUpgradeShuriken, 1);
  start_clear_run();
  GameObject& bear = spawn(kit::bear_template(), kAside);
  auto& b = *bear.get<sc_enemy_bear>();
  // Each strike runs 3 frames, so the last hit is at most 3 frames old afterwards and its
  // half-second flash is still showing.
  for (int i = 0; i < 6; ++i) strike(bear, tags::kMixShuriken);
  EXPECT_EQ(b.darah_beruang, 2);
  EXPECT_FLOAT_EQ(alpha(bear), 0.6f);
  EXPECT_TRUE(b.soKena->is_playing());

  auto& pause = script<sc_pause_gameplay>(objects::kCanvasPause);
  // The same call pauses and resumes. The 120 frames in between are four times the flash's length,
  // so an alpha still at 0.6 proves that its timer stood still, and 30 frames after resuming it
  // ends.
  pause.panggil_pause_proses();
  frames(120);
  EXPECT_FLOAT_EQ(alpha(bear), 0.6f);
  pause.panggil_pause_proses();
  frames(30);
  EXPECT_FLOAT_EQ(alpha(bear), 1);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(prefs->get_int(keys::kKillBear, -1), -1);  // no kill yet, no key written
}

// With no upgrades a kick takes 40, so the first leaves 10 and the second kills. Colliders, body,
// souls and counter are checked straight after the kill, while the object itself must last one
// more second.
TEST_F(EnemyTest, BearDeathFadesDropsItsCollidersBleedsReleasesSoulsAndGoesOneSecondLater) {
  start_clear_run();
  GameObject& bear = spawn(kit::bear_template(), kAside);
  Obj handle(bear);
  const int souls_before = souls_on_first_chunk();
  strike(bear, tags::kMixJumpkick);  // 40: not yet
  ASSERT_EQ(bear.get<sc_enemy_bear>()->darah_beruang, 10);
  strike(bear, tags::kMixJumpkick);  // the second one kills

  EXPECT_FLOAT_EQ(alpha(bear), 0.5f);
  EXPECT_TRUE(bear.get<Animator>()->get_bool(anim::kKena));
  EXPECT_EQ(bear.try_get<BoxCollider>(), nullptr);
  // The child has a collider of its own, which must go too, or a dying bear could still be touched
  // through it.
  EXPECT_EQ(bear.find_child("sentuh")->try_get<BoxCollider>(), nullptr);
  EXPECT_EQ(bear.try_get<RigidBody>(), nullptr);
  EXPECT_TRUE(bear.find_child("blood").get());
  const int souls = souls_on_first_chunk() - souls_before;
  EXPECT_GE(souls, 1);
  EXPECT_LE(souls, 5);
  EXPECT_EQ(prefs->get_int(keys::kKillBear, -1), 1);  // the first kill with no key stored

  // With the 1 to 3 frames already gone this makes 55 to 57, just short of 60. The next 8 bring it
  // to at least 63, past the end.
  frames(54);  // the kill came 1 to 3 frames ago; 1 s is 60
  EXPECT_TRUE(handle.get());
  frames(8);
  EXPECT_FALSE(handle.get());
  // Still 1: the bear's removal must not count the kill a second time.
  EXPECT_EQ(prefs->get_int(keys::kKillBear), 1);
}

// The order differs from the bear's: the counter rises at the kill, but the souls come only when
// the bat disappears, so they are counted before and after the wait.
TEST_F(EnemyTest, BatDeathPuffsCountsAtOnceAndReleasesItsSoulsOnlyAsItGoes) {
  start_clear_run();
  GameObject& bat = spawn(kit::bat_template(), kAside);
  Obj handle(bat);
  const int souls_before = souls_on_first_chunk();
  strike(bat, tags::kMixSword);

  EXPECT_FLOAT_EQ(alpha(bat), 0.1f);
  EXPECT_EQ(bat.try_get<CircleCollider>(), nullptr);
  EXPECT_NE(bat.try_get<RigidBody>(), nullptr);  // the bat keeps its body
  EXPECT_TRUE(bat.find_child("poff").get());
  EXPECT_EQ(prefs->get_int(keys::kKillBat, -1), 1);
  EXPECT_EQ(souls_on_first_chunk(), souls_before);

  frames(24);  // 0.4 s after the kill
  EXPECT_FALSE(handle.get());
  const int souls = souls_on_first_chunk() - souls_before;
  EXPECT_GE(souls, 1);
  EXPECT_LE(souls, 3);
}

// The counts are random, so 40 rounds are run to meet both ends of each range. A value outside the
// range fails as well, because low and high must match exactly.
TEST_F(EnemyTest, SoulCountsReachBothEndsOfTheirRanges) {
  start_clear_run();
  struct Range {
    // Starting values outside any expected count, so the first add() replaces both.
    int low = 100, high = -1;
    void add(int n) {
      low = std::min(low, n);
      high = std::max(high, n);
    }
  } bears, bats;
  for (int i = 0; i < 40; ++i) {
    int before = souls_on_first_chunk();
    // The jutsu's 60 beats the bear's 50, so one strike kills, and the bear's souls can be counted
    // at once.
    strike(spawn(kit::bear_template(), kAside), tags::kJutsuLightning);
    bears.add(souls_on_first_chunk() - before);
    GameObject& bat = spawn(kit::bat_template(), kAside);
    strike(bat, tags::kJutsuLightning);
    // Taken again after the strike, so that the bear's souls still lying on the chunk are not
    // counted as the bat's. The 25 frames then cover the bat's 24.
    before = souls_on_first_chunk();
    frames(25);
    bats.add(souls_on_first_chunk() - before);
    // The pickups fly to the hero and are collected; none is left to blur the next count.
    for (GameObject* c : object(objects::kObjLevel).child(0).children())
      if (c->name() == "soul") world.destroy(*c);
    frames(1);
  }
  EXPECT_EQ(bears.low, 1);
  EXPECT_EQ(bears.high, 5);
  EXPECT_EQ(bats.low, 1);
  EXPECT_EQ(bats.high, 3);
}

struct CounterCase {
  const char* name;
  int stored;  // -1: no key
  int after;
};

class EnemyKillCounterTest : public EnemyTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(EnemyKillCounterTest, EachKillRaisesItsCounterWithoutWrapping) {
  const CounterCase& c = GetParam();
  // A negative value leaves both keys out of the store, and the first kill must then write 1.
  if (c.stored >= 0) {
    prefs->set_int(keys::kKillBear, c.stored);
    prefs->set_int(keys::kKillBat, c.stored);
  }
  start_clear_run();
  strike(spawn(kit::bear_template(), kAside), tags::kJutsuLightning);
  strike(spawn(kit::bat_template(), kAside), tags::kJutsuLightning);
  EXPECT_EQ(prefs->get_int(keys::kKillBear), c.after);
  EXPECT_EQ(prefs->get_int(keys::kKillBat), c.after);
}

// AtTheMaximum must stay at INT_MAX, since adding 1 to it would overflow a signed int.
INSTANTIATE_TEST_SUITE_P(Enemies, EnemyKillCounterTest,
                         ::testing::Values(CounterCase{"Missing", -1, 1}, CounterCase{"Zero", 0, 1},
                                           CounterCase{"Some", 41, 42},
                                           CounterCase{"AtTheMaximum", INT_MAX, INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, TheSoundSettingSetsTheVolumeOfEveryPlayer) {
  // Only exactly 1 turns sound on. The 7 shows that other non-zero values are silent too. The run
  // is started anew for each setting, so the enemies come up with that value already stored.
  for (const int setting : {1, 0, 7}) {
    SCOPED_TRACE(setting);
    prefs->set_int(keys::kStatSfx, setting);
    start_clear_run();
    auto& bear = *spawn(kit::bear_template(), kAside).get<sc_enemy_bear>();
    auto& bat = *spawn(kit::bat_template(), kAside).get<sc_enemy_bat>();
    const float volume = setting == 1 ? 1.0f : 0.0f;
    EXPECT_EQ(bear.scClipBear->volume, volume);
    EXPECT_EQ(bear.soKena->volume, volume);
    EXPECT_EQ(bat.soClipFly->volume, volume);
  }
}

// ---------------------------------------------------------------- moving at the hero

TEST_F(EnemyTest, BearAttacksFromThreeWalksFromSevenAndStandsBeyond) {
  start_clear_run();
  GameObject& near = spawn(kit::bear_template(), {3, 1, 0});
  GameObject& mid = spawn(kit::bear_template(), {7, 1, 0});
  GameObject& far = spawn(kit::bear_template(), {7.25f, 1, 0});
  frames(30);
  EXPECT_EQ(near.position().x, 3);
  EXPECT_TRUE(near.get<Animator>()->get_bool(anim::kSerang));
  // About 6.48 after half a second. One frame of walking is 1/60, or 0.017, so the tolerance
  // allows for a single frame more or less.
  EXPECT_NEAR(mid.position().x, 7 - 31.0f / 60, 0.02f);  // 1 unit a second, from its first frame
  EXPECT_FALSE(mid.get<Animator>()->get_bool(anim::kSerang));
  EXPECT_EQ(far.position().x, 7.25f);
}

TEST_F(EnemyTest, BatFliesFromUnderSevenAndTurnsToFaceTheHero) {
  start_clear_run();
  GameObject& at_seven = spawn(kit::bat_template(), {-7, 1, 0});
  // The bat's limit is exclusive, so this one sits one float step inside it. It is placed straight
  // above the hero at nearly 8, and at 2 units a second it drops about 1 in the wait, well below
  // 7.5.
  GameObject& under_seven = spawn(kit::bat_template(), {0, 1 + std::nextafter(7.0f, 0.0f), 0});
  GameObject& near = spawn(kit::bat_template(), {5, 1, 0});
  frames(30);
  EXPECT_EQ(at_seven.position().x, -7);
  EXPECT_LT(under_seven.position().y, 7.5f) << "the float just under 7 is under 7";
  // Turning does not depend on flying: this bat never leaves x = -7 and still faces the hero. A
  // positive scale faces left, a negative one right.
  EXPECT_EQ(at_seven.local_scale.x, -3);  // left of the hero: turned to face right
  EXPECT_NEAR(near.position().x, 5 - 2 * 31.0f / 60, 0.03f);
  EXPECT_EQ(near.local_scale.x, 3);
}

// Both enemies are placed 5 units away, where a bear would normally walk and a bat fly, so
// standing still can only come from the hero's state. The flag is set before they spawn, so that
// not even their first frame moves them.
TEST_F(EnemyTest, WhileTheHeroCastsOrIsDeadEnemiesStandButStillDie) {
  start_clear_run();
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "casting");
    (dead ? hero().statHeroMati : hero().statLightningJutsu) = true;
    GameObject& bear = spawn(kit::bear_template(), {5, 1, 0});
    GameObject& bat = spawn(kit::bat_template(), {-5, 1, 0});
    bat.local_scale.x = 3;  // facing away: a turn would show
    frames(30);
    EXPECT_EQ(bear.position().x, 5);
    EXPECT_EQ(bat.position().x, -5);
    EXPECT_EQ(bat.local_scale.x, 3);
    // One hit each is enough: 60 against the bear's 50, and 10 against the bat's 10.
    strike(bear, tags::kJutsuLightning);
    strike(bat, tags::kMixShuriken);
    EXPECT_LE(bear.get<sc_enemy_bear>()->darah_beruang, 0);
    EXPECT_LE(bat.get<sc_enemy_bat>()->darah_bat, 0);
    // The same scene serves both rounds, so both flags are cleared to leave the next round with
    // only its own. The 70 frames outlast the bear's one second, so the dead pair is gone before
    // new enemies arrive.
    hero().statHeroMati = false;
    hero().statLightningJutsu = false;
    frames(70);
  }
}

}  // namespace
