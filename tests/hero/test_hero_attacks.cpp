// The hero's attacks in the real run scene: the blasting sword's charge counter by level and
// starting value, its release, the shuriken's flight, size, trail and removal (root and all), the
// slash, and the keyboard's taps and held keys.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/trail_renderer.h"
#include "state/keys.h"
#include "support/run_fixture.h"

namespace {

using namespace kilat;

// Records, after the hero's own physics step, what the blasting sword's charge shows.
class ChargeProbe : public Script {
 public:
  struct Step {
    int counter;
    bool glow;
    float blue;
  };
  sc_hero* hero = nullptr;
  std::vector<Step> steps;
  void physics_step() override {
    if (!hero->blade_charging()) return;
    const bool glow =
        hero->object().find_child(objects::kSkillAttack2)->get<ParticleRenderer>()->enabled();
    steps.push_back({hero->blade_counter(), glow, hero->tint().b});
  }
};

class HeroAttackTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }

  /// Starts the run without its enemies and lets the hero land.
  void start_clear() {
    start_run_without_enemies();
    frames(30);
  }
  std::vector<GameObject*> roots(std::string_view name) {
    std::vector<GameObject*> out;
    for (GameObject* o : world.root_objects())
      if (o->name() == name && !o->destroy_pending()) out.push_back(o);
    return out;
  }
  /// A still object with a trigger of the given tag, `dx` ahead of the hero at chest height.
  GameObject& obstacle(std::string tag, float dx) {
    GameObject& o = world.create_object("obstacle");
    o.set_tag(std::move(tag));
    o.set_layer(physics_layers::kEnemy);
    o.local_position = hero_object().position() + Vec3{dx, 0.9f, 0};
    o.add<RigidBody>(RigidBody::BodyType::Kinematic);
    o.add<BoxCollider>(Vec2{0.6f, 2}).set_trigger(true);
    return o;
  }
  ChargeProbe& charge_probe() {
    GameObject& o = world.create_object("charge_probe");
    auto& probe = o.add<ChargeProbe>();
    probe.hero = &hero();
    return probe;
  }
};

// ---------------------------------------------------------------- the blasting sword's charge

struct ChargeCase {
  const char* name;
  int level;
  bool after_release;  // the counter was reloaded to 200 by an earlier release
  int cue_step;        // the physics step of the fully-charged cue; 0: never
  int first_glow;      // the first step that shows the charge particles; 0: never
};

std::ostream& operator<<(std::ostream& os, const ChargeCase& c) {
  return os << c.name;
}

class BladeChargeTest : public HeroAttackTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(BladeChargeTest, CueOnlyWhenTheLevelDividesTheCounter) {
  const ChargeCase& c = GetParam();
  prefs->set_int(keys::kUpgradeBlastsword, c.level);
  start_clear();
  if (c.after_release) {
    hero().sword_slash();
    hero().sword_slash_angkat();
    ASSERT_EQ(hero().blade_counter(), 200);
  }
  const int start = hero().blade_counter();
  ChargeProbe& probe = charge_probe();
  hero().sword_slash();
  frames(150);

  int cue = 0, glow = 0;
  for (std::size_t i = 0; i < probe.steps.size(); ++i) {
    const ChargeProbe::Step& s = probe.steps[i];
    const int n = static_cast<int>(i) + 1;
    if (c.level >= 2) {
      EXPECT_EQ(s.counter, start - n * c.level) << "step " << n;
    }
    if (s.blue == 70 && cue == 0) cue = n;
    if (s.glow && glow == 0) glow = n;
    if (cue != 0 && n == cue) {
      EXPECT_FALSE(s.glow) << "the cue hides the particles";
    }
  }
  ASSERT_GE(probe.steps.size(), 110u);
  EXPECT_EQ(cue, c.cue_step);
  EXPECT_EQ(glow, c.first_glow);
  if (c.level < 2) {
    EXPECT_EQ(hero().blade_counter(), start) << "level 1 never charges";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blade, BladeChargeTest,
    ::testing::Values(
        // 150 is already below 180: the first charge of a run glows from its first step.
        ChargeCase{"Level2From150", 2, false, 75, 1}, ChargeCase{"Level2From200", 2, true, 100, 10},
        ChargeCase{"Level3From150", 3, false, 50, 1},
        // 200 is no multiple of 3: the counter goes from 2 to -1 and the cue never comes.
        ChargeCase{"Level3From200NeverCues", 3, true, 0, 7},
        ChargeCase{"Level4From150NeverCues", 4, false, 0, 1},
        ChargeCase{"Level4From200", 4, true, 50, 5},
        ChargeCase{"Level1NeverCharges", 1, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroAttackTest, ReleaseFiresTheBladeOnlyOnceChargedAndAlwaysReloads) {
  prefs->set_int(keys::kUpgradeBlastsword, 3);
  start_clear();
  hero().sword_slash();
  AudioPlayer& charge = *hero().scCharge;
  frames(20);
  ASSERT_TRUE(charge.is_playing()) << "the charging loop";
  hero().sword_slash_angkat();
  EXPECT_FALSE(charge.is_playing()) << "an early release only stops the loop";
  EXPECT_TRUE(roots("blast_sword").empty());
  EXPECT_EQ(hero().blade_counter(), 200);
  EXPECT_FALSE(hero().blade_charging());

  // From 200 at level 3 there is no cue, yet a release past 0 fires.
  hero().sword_slash();
  frames(100);
  ASSERT_LT(hero().blade_counter(), 0);
  EXPECT_EQ(hero().tint().b, 0) << "no cue";
  hero().sword_slash_angkat();
  ASSERT_EQ(roots("blast_sword").size(), 1u);
  EXPECT_TRUE(log.contains("Blasting Sword!!!!!!"));
  EXPECT_EQ(charge.clip, hero().sfxBlastSwordRelease);
  EXPECT_FALSE(charge.loop);
  EXPECT_EQ(hero().blade_counter(), 200);

  GameObject& blade = *roots("blast_sword")[0];
  EXPECT_EQ(blade.tag(), tags::kMixSword);
  const float x0 = blade.position().x;
  frames(30);
  EXPECT_NEAR(blade.position().x - x0, 10 * 30.0f / 60, 1e-3f) << "10 units a second";
  world.time().time_scale = 0;
  const float paused_at = blade.position().x;
  frames(30);
  EXPECT_EQ(blade.position().x, paused_at) << "scaled time: it waits out a pause";
  world.time().time_scale = 1;
  frames(120);
  EXPECT_TRUE(roots("blast_sword").empty()) << "gone once out of the view";
}

// ---------------------------------------------------------------- the shuriken

struct ShurikenLevel {
  int level;
  float size;
  bool trail;
};

class ShurikenLevelTest : public HeroAttackTest,
                          public ::testing::WithParamInterface<ShurikenLevel> {};

TEST_P(ShurikenLevelTest, SizeAndTrailByLevelThenGoneOutOfView) {
  const ShurikenLevel& c = GetParam();
  prefs->set_int(keys::kUpgradeShuriken, c.level);
  start_clear();
  hero().throw_shuriken();
  frames(1);
  ASSERT_EQ(roots("shuriken").size(), 1u);
  GameObject& root = *roots("shuriken")[0];
  GameObject& star = root.child(0);
  EXPECT_EQ(root.local_scale.x, -1);
  EXPECT_NEAR(star.local_scale.x, c.size, 1e-5f);
  EXPECT_NEAR(star.local_scale.y, c.size, 1e-5f);
  EXPECT_EQ(star.tag(), tags::kMixShuriken);
  auto& trail = *star.get<TrailRenderer>();
  EXPECT_EQ(trail.enabled(), c.trail);
  EXPECT_EQ(trail.sorting_layer, layers::kSortingLevel);
  EXPECT_EQ(trail.sorting_order, 2);

  const float x0 = root.position().x;
  frames(10);
  EXPECT_NEAR(root.position().x - x0, 1.0f, 1e-4f) << "a tenth of a unit per frame";
  frames(300);
  EXPECT_TRUE(roots("shuriken").empty()) << "the root goes when it leaves the view";
}

INSTANTIATE_TEST_SUITE_P(
    Shuriken, ShurikenLevelTest,
    ::testing::Values(ShurikenLevel{1, 1.0f, false}, ShurikenLevel{4, 1.3f, false},
                      ShurikenLevel{5, 1.4f, true}, ShurikenLevel{9, 1.8f, true},
                      // Edited by hand: the nearest level of the range.
                      ShurikenLevel{INT_MAX, 1.8f, true}, ShurikenLevel{-7, 0.9f, false}));

struct StopCase {
  const char* tag;
  bool stops;
};

class ShurikenStopTest : public HeroAttackTest, public ::testing::WithParamInterface<StopCase> {};

// The star is a child of its root; removing only the child left an empty root that no camera
// ever sees leave, so one object leaked per hit.
TEST_P(ShurikenStopTest, HitRemovesTheWholeShurikenOrItFliesOn) {
  const StopCase& c = GetParam();
  start_clear();
  obstacle(c.tag, 4);
  const std::size_t before = world.object_count();
  hero().throw_shuriken();
  frames(40);  // past the obstacle
  if (c.stops) {
    EXPECT_TRUE(roots("shuriken").empty());
    frames(1);
    EXPECT_EQ(world.object_count(), before) << "nothing of it is left";
  } else {
    ASSERT_EQ(roots("shuriken").size(), 1u);
    EXPECT_EQ(roots("shuriken")[0]->child_count(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Shuriken, ShurikenStopTest,
                         ::testing::Values(StopCase{"tanah", true}, StopCase{"mix_level", true},
                                           StopCase{"enemy", true}, StopCase{"boss", false},
                                           StopCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(HeroAttackTest, EveryPressThrowsOneAndStartsTheJutsuCharge) {
  start_clear();
  for (int i = 0; i < 5; ++i) hero().throw_shuriken();
  EXPECT_EQ(roots("shuriken").size(), 5u);
  EXPECT_TRUE(hero().jutsu_charging());
  EXPECT_EQ(hero().soAttack->clip, hero().sfxShrikenThrow);
}

// ---------------------------------------------------------------- the slash

TEST_F(HeroAttackTest, SlashGrowsWithTheSwordLevelAndLivesWhileItsAnimationPlays) {
  prefs->set_int(keys::kUpgradeSword, 3);
  start_clear();
  hero().sword_slash();
  ASSERT_EQ(roots("slash_sword").size(), 1u);
  GameObject& slash = *roots("slash_sword")[0];
  EXPECT_FLOAT_EQ(slash.local_scale.x, -0.5f - 3 * 0.5f);
  EXPECT_EQ(slash.local_scale.y, 1);
  EXPECT_EQ(slash.tag(), tags::kMixSword);
  EXPECT_NEAR(slash.position().x, hero_object().position().x + 0.6f, 1e-5f);
  EXPECT_TRUE(hero().blade_charging());
  int lived = 0;
  while (!roots("slash_sword").empty() && lived < 120) {
    frames(1);
    ++lived;
  }
  // Five frames at 24 a second, then it leaves "slash_sword".
  EXPECT_GE(lived, 12);
  EXPECT_LE(lived, 14);
}

TEST_F(HeroAttackTest, DeadOrCastingHeroNeitherThrowsNorSlashesNorSounds) {
  start_clear();
  hero().statLightningJutsu = true;
  hero().throw_shuriken();
  hero().sword_slash();
  hero().statLightningJutsu = false;
  hero().statHeroMati = true;
  hero().throw_shuriken();
  hero().sword_slash();
  EXPECT_TRUE(roots("shuriken").empty());
  EXPECT_TRUE(roots("slash_sword").empty());
  EXPECT_FALSE(hero().soAttack->is_playing());
  EXPECT_FALSE(hero().blade_charging());
  EXPECT_FALSE(hero().jutsu_charging());
}

// ---------------------------------------------------------------- keys

TEST_F(HeroAttackTest, TapsOfPeriodAndSlashLeaveNoChargeRunning) {
  prefs->set_int(keys::kUpgradeBlastsword, 2);
  prefs->set_int(keys::kUpgradeJutsuLightning, 2);
  start_clear();
  press(Key::Period);
  press(Key::Slash);
  EXPECT_EQ(roots("shuriken").size(), 1u);
  EXPECT_EQ(roots("slash_sword").size(), 1u);
  EXPECT_FALSE(hero().jutsu_charging());
  EXPECT_FALSE(hero().blade_charging());
  frames(60);
  EXPECT_EQ(hero().blade_counter(), 200) << "no charge counts on";
  EXPECT_EQ(hero().jutsu_counter(), 200);
  EXPECT_FALSE(hero().scCharge->is_playing());
}

// Physics steps come 50 times a second: at 60 frames a second one frame in six has none, at 30 a
// second some frames have two. Every tap must make exactly one shuriken or slash.
struct TapCase {
  const char* name;
  float frame_time;
};

class TapPhaseTest : public HeroAttackTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPhaseTest, EveryTapActsOnceWhateverThePhysicsStepsOfItsFrame) {
  const float dt = GetParam().frame_time;
  start_clear();
  for (Key key : {Key::Period, Key::Slash}) {
    const char* made = key == Key::Period ? "shuriken" : "slash_sword";
    for (int phase = 0; phase < 6; ++phase) {
      SCOPED_TRACE(std::string(made) + " at phase " + std::to_string(phase));
      for (GameObject* o : roots(made)) world.destroy(*o);
      for (int i = 0; i < 12 + phase; ++i) world.step(dt);  // the last slash has played out
      ASSERT_TRUE(roots(made).empty());
      world.input().queue_key(key, true);
      world.step(dt);
      world.input().queue_key(key, false);
      world.step(dt);
      world.step(dt);
      EXPECT_EQ(roots(made).size(), 1u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, TapPhaseTest,
                         ::testing::Values(TapCase{"Sixty", 1.0f / 60},
                                           TapCase{"Thirty", 1.0f / 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroAttackTest, HeldKeysChargeUntilTheyAreLetGo) {
  prefs->set_int(keys::kUpgradeBlastsword, 2);
  prefs->set_int(keys::kUpgradeJutsuLightning, 2);
  start_clear();
  world.input().queue_key(Key::K, true);
  frames(1);
  EXPECT_EQ(roots("slash_sword").size(), 1u) << "key down is the press";
  frames(29);
  EXPECT_TRUE(hero().blade_charging());
  EXPECT_LT(hero().blade_counter(), 150);
  world.input().queue_key(Key::K, false);
  frames(1);
  EXPECT_FALSE(hero().blade_charging()) << "key up is the release";
  EXPECT_EQ(hero().blade_counter(), 200);

  world.input().queue_key(Key::J, true);
  frames(1);
  EXPECT_EQ(roots("shuriken").size(), 1u);
  frames(29);
  EXPECT_EQ(roots("shuriken").size(), 1u) << "a star thrown in the frame step flies on";
  EXPECT_TRUE(hero().jutsu_charging());
  EXPECT_EQ(hero().jutsu_counter(), 150 - 2 * 30);
  world.input().queue_key(Key::J, false);
  frames(1);
  EXPECT_FALSE(hero().jutsu_charging());
  EXPECT_EQ(hero().jutsu_counter(), 200);
}

}  // namespace
