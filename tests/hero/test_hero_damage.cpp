// The hero's hits, stagger, invulnerability and death in the real run scene: how many hits empty
// the life at each endurance, which hits are dropped, the death routine and the falls.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "scenes/run/chunks.h"
#include "screens/sc_canvas_game.h"
#include "state/keys.h"
#include "support/level_holes.h"
#include "support/run_fixture.h"
#include "world/sc_level.h"

namespace {

using namespace kilat;

// Shares of a full life of 1 that a hit takes at endurance 1; a higher endurance divides them.
constexpr float kBat = 0.2f;
constexpr float kBear = 0.3f;

class HeroDamageTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }
  Animator& anim() { return *hero_object().get<Animator>(); }
  bool shown(std::string_view canvas) { return object(canvas).get<Canvas>()->enabled(); }
  float life_bar() { return object(objects::kBarLife).get<UiImage>()->fill_amount(); }

  /// Starts the run without its enemies (the hits here are sent by hand) and lets it settle.
  void start_alive() {
    start_run_without_enemies();
    // The hero's hit counter, delayKebal, starts a run low and rises by one a frame, and hits are
    // dropped below 100. Tests that need a hit to land therefore set it to 100 themselves.
    frames(30);
  }
  // Goes through the hero's message, so the hero's own checks decide whether the hit counts. The
  // effect is there when this returns, without a frame in between.
  void hit(float strength) {
    world.send(world.find(objects::kHero), messages::kHeroKena, MsgArg{strength});
  }

  // A blasting-sword charge and a jutsu charge in progress, as the cancels undo them.
  GameObject& flame() { return *hero_object().find_child(objects::kFireJutsu); }
  ParticleRenderer& sword_glow() {
    return *hero_object().find_child(objects::kSkillAttack2)->get<ParticleRenderer>();
  }
  // Sets only what the charges show, not their counters: the flame's size and sprite, and the
  // sword's particles. The size of 2 differs from the resting 0.5, so a cancel would be visible.
  void show_charges() {
    flame().local_scale = {2, 2, 1};
    flame().get<SpriteRenderer>()->set_enabled(true);
    sword_glow().set_enabled(true);
  }
  void expect_charges_kept() {
    EXPECT_EQ(flame().local_scale.x, 2);
    EXPECT_TRUE(flame().get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(sword_glow().enabled());
  }
  void expect_charges_cancelled() {
    EXPECT_EQ(flame().local_scale, (Vec3{0.5f, 0.5f, 1}));
    EXPECT_FALSE(flame().get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(sword_glow().enabled());
  }

  /// Takes away every piece of ground of the chunk under the hero at the end of this frame.
  void remove_ground_under_hero() {
    // A chunk's position is its left end, so it covers left to left + kChunkLength. Both ends
    // count: a hero exactly on a seam loses the ground of both chunks.
    const float x = hero_object().position().x;
    for (GameObject* chunk : object(objects::kObjLevel).children()) {
      const float left = chunk->position().x;
      if (x < left || x > left + kit::kChunkLength) continue;
      for (GameObject* child : chunk->children())
        if (child->tag() == tags::kTanah) world.destroy(*child);
    }
  }
  /// Frames until the death screen's line is logged; -1 if not within `limit`.
  int frames_until_death_screen(int limit) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (log.contains("panggil mati proses")) return i;
    }
    return -1;
  }
};

// ---------------------------------------------------------------- hits that empty the life

struct EmptyingCase {
  const char* name;
  // No value leaves the key out of the store, which must act like level 0.
  std::optional<int> life_level;  // "upgrade_life"
  float strength;
  int hits;  // the hit that kills
};

void PrintTo(const EmptyingCase& c, std::ostream* os) {
  *os << c.name;
}

class HeroLifeTest : public HeroDamageTest, public ::testing::WithParamInterface<EmptyingCase> {};

// Every hit but the last must leave the hero alive with exactly the expected life; the last must
// kill and leave the life at 0, not below it.
TEST_P(HeroLifeTest, HitsThatEmptyAFullLife) {
  const EmptyingCase& c = GetParam();
  if (c.life_level) prefs->set_int(keys::kUpgradeLife, *c.life_level);
  start_alive();
  float expected = 1;  // the life as 32-bit floats work it out
  // Level 3 gives 1 + 3 / 6 = 1.5, so a bear's 0.3 takes 0.2. Level 9 gives 2.5, so a bat takes
  // 0.08 and a bear 0.12.
  const float endurance = 1 + static_cast<float>(c.life_level.value_or(0)) / 6.0f;
  for (int k = 1; k < c.hits; ++k) {
    hero().delayKebal = 100;
    hit(c.strength);
    expected -= c.strength / endurance;
    ASSERT_FALSE(hero().statHeroMati) << "hit " << k;
    EXPECT_GT(hero().darah_hero, 0) << "hit " << k;
    // An exact comparison of floats: it holds only while the test divides and subtracts once per
    // hit, as the hero does. Subtracting the sum of the hits in one go could round differently.
    EXPECT_EQ(hero().darah_hero, expected) << "hit " << k;
    EXPECT_EQ(life_bar(), hero().darah_hero);
    frames(8);  // the stagger ends; the loop skips the invulnerable time
  }
  hero().delayKebal = 100;
  hit(c.strength);
  EXPECT_TRUE(hero().statHeroMati) << "hit " << c.hits << " kills";
  EXPECT_EQ(hero().alasanMati, "kena");
  EXPECT_EQ(hero().darah_hero, 0);
  EXPECT_EQ(life_bar(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HeroHits, HeroLifeTest,
    ::testing::Values(
        EmptyingCase{"KeyMissingBears", std::nullopt, kBear, 4},
        EmptyingCase{"Level1Bats", 1, kBat, 6}, EmptyingCase{"Level1Bears", 1, kBear, 4},
        EmptyingCase{"Level9Bats", 9, kBat, 13}, EmptyingCase{"Level9Bears", 9, kBear, 9},
        // Exact arithmetic would reach 0 after five; the float remainder needs a sixth.
        EmptyingCase{"Level0BatsLeaveARemainder", 0, kBat, 6},
        EmptyingCase{"Level3BearsLeaveARemainder", 3, kBear, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- stagger and invulnerability

TEST_F(HeroDamageTest, StaggerThenExactlyAHundredFramesOfInvulnerability) {
  start_alive();
  GameObject& chunk = object(objects::kObjLevel).child(0);
  hero().delayKebal = 100;
  hit(kBat);
  EXPECT_FLOAT_EQ(hero().darah_hero, 0.8f);
  EXPECT_TRUE(hero().soHit->is_playing());
  EXPECT_EQ(hero().soHit->clip, hero().sfxKena);
  EXPECT_TRUE(anim().get_bool(anim::kStatKena));
  EXPECT_TRUE(hero().stat_stop_level);
  EXPECT_FLOAT_EQ(hero_object().get<SpriteRenderer>()->color.a, 0.3f);

  const float x = chunk.position().x;
  int stagger = 0;
  // The limit of 30 frames ends the loop if the flag is never cleared; the range check after it
  // then fails.
  while (anim().get_bool(anim::kStatKena) && stagger < 30) {
    EXPECT_TRUE(hero().stat_stop_level);
    EXPECT_EQ(chunk.position().x, x) << "the level stands still during the stagger";
    frames(1);
    ++stagger;
  }
  // At 60 frames a second 0.1 s is six frames; a seventh is allowed for where the end falls
  // between two frames.
  EXPECT_GE(stagger, 6) << "0.1 s";
  EXPECT_LE(stagger, 7);
  EXPECT_FALSE(hero().stat_stop_level);
  // The counter goes back to 0 when the stagger ends, not when the hit lands, so the hundred
  // frames are counted from here.
  EXPECT_EQ(hero().delayKebal, 0);

  // The counter equals f throughout. The hit sent at 99 is the last one dropped.
  for (int f = 1; f <= 99; ++f) {
    frames(1);
    ASSERT_EQ(hero().delayKebal, f);
    const float a = hero().tint().a;
    // The hero flickers between two alphas; the order in which they come is left open.
    EXPECT_TRUE(a == 0.2f || a == 0.6f) << "frame " << f << " alpha " << a;
    // Silenced before each hit, so that a playing sound could only come from that hit and not from
    // the one that landed.
    hero().soHit->stop();
    hit(kBear);
    EXPECT_FALSE(hero().soHit->is_playing()) << "frame " << f;
    EXPECT_FLOAT_EQ(hero().darah_hero, 0.8f) << "frame " << f;
    EXPECT_FALSE(anim().get_bool(anim::kStatKena));
  }
  // The hundredth frame: the counter reaches 100 and the hero is opaque again.
  frames(1);
  EXPECT_EQ(hero().delayKebal, 100);
  EXPECT_EQ(hero().tint().a, 1);
  hit(kBat);
  EXPECT_FLOAT_EQ(hero().darah_hero, 0.6f) << "hittable again at 100";
  EXPECT_TRUE(hero().soHit->is_playing());
}

// The counter starts at 0 with the run, without any hit before it, so a bear's hit on each of the
// first 99 frames costs nothing and the one after the hundredth frame takes 0.3.
TEST_F(HeroDamageTest, RunStartsInvulnerableForItsFirst99Frames) {
  start_run();
  for (int f = 1; f <= 99; ++f) {
    frames(1);
    ASSERT_EQ(hero().delayKebal, f);
    hit(kBear);
  }
  EXPECT_EQ(hero().darah_hero, 1);
  frames(1);
  hit(kBear);
  EXPECT_FLOAT_EQ(hero().darah_hero, 0.7f);
}

// A landed hit does not zero the counter at once; the end of its stagger does. Three frames after
// the first hit the counter is therefore still high enough for the second one to count.
TEST_F(HeroDamageTest, SecondHitWithinTheStaggerCountsAndRestartsTheInvulnerability) {
  start_alive();
  hero().delayKebal = 100;
  hit(kBat);
  frames(3);
  hit(kBat);
  EXPECT_EQ(hero().darah_hero, 1 - kBat - kBat);

  // Each hit ends its own stagger: the counter is reset twice, the second time 0.1 s after the
  // later hit, and the invulnerable time counts from there.
  int resets = 0;
  int last_reset = 0;
  int hittable_at = 0;
  // f counts frames from the second hit. The first hit was three frames earlier, so its stagger
  // ends at about frame 3 or 4 and the second one's at 6 or 7.
  for (int f = 1; f <= 120 && hittable_at == 0; ++f) {
    frames(1);
    if (hero().delayKebal == 0) {
      ++resets;
      last_reset = f;
    }
    // Until the first reset the counter is still at 100 or more, so without the test of resets
    // this would be true on the first frame.
    if (resets > 0 && hero().delayKebal >= 100) hittable_at = f;
  }
  EXPECT_EQ(resets, 2);
  EXPECT_GE(last_reset, 6);
  EXPECT_LE(last_reset, 7);
  EXPECT_EQ(hittable_at, last_reset + 100);
}

struct DroppedCase {
  const char* name;
  enum { Invulnerable, Dead, Bubble } why;
};

void PrintTo(const DroppedCase& c, std::ostream* os) {
  *os << c.name;
}

class HeroDroppedHitTest : public HeroDamageTest,
                           public ::testing::WithParamInterface<DroppedCase> {};

// Each case starts from a counter of 100 and sets up one reason for the hit to be dropped, so that
// no other reason can hide a failure.
TEST_P(HeroDroppedHitTest, DroppedHitDoesNothingAtAll) {
  const DroppedCase& c = GetParam();
  prefs->set_int(keys::kItemInvisible, 1);
  start_alive();
  hero().delayKebal = 100;
  switch (c.why) {
    case DroppedCase::Invulnerable:
      // The highest value that still drops a hit; at 100 it would land.
      hero().delayKebal = 99;
      break;
    case DroppedCase::Dead:
      hero().darah_hero = 0.1f;
      hit(kBear);
      ASSERT_TRUE(hero().statHeroMati);
      // Longer than the second between the death and its screen, so the death routine has finished
      // before the state is recorded. The counter is then put back to 100, which leaves death as
      // the only reason.
      frames(70);
      hero().delayKebal = 100;
      break;
    case DroppedCase::Bubble:
      script<sc_canvas_game>(objects::kCanvas).aktifkan_bubble();
      ASSERT_TRUE(script<sc_canvas_game>(objects::kCanvas).statBubbleActive);
      break;
  }
  show_charges();
  hero().soHit->stop();
  // Taken after the setup because the cases differ: the dead hero already has no life and a
  // stopped level.
  const float life = hero().darah_hero;
  const bool stopped = hero().stat_stop_level;
  const float counter = hero().delayKebal;

  hit(kBear);
  EXPECT_FALSE(hero().soHit->is_playing()) << "no sound";
  EXPECT_EQ(hero().darah_hero, life);
  EXPECT_FALSE(anim().get_bool(anim::kStatKena));
  EXPECT_EQ(hero().stat_stop_level, stopped);
  expect_charges_kept();
  frames(10);
  // A stagger would end within these ten frames and zero the counter. Left alone it just counts
  // on, past 100 too: 99 becomes 109, and 100 becomes 110.
  EXPECT_EQ(hero().delayKebal, counter + 10) << "no stagger restarts the counter";
  EXPECT_EQ(hero().darah_hero, life);
}

INSTANTIATE_TEST_SUITE_P(HeroDropped, HeroDroppedHitTest,
                         ::testing::Values(DroppedCase{"Invulnerable", DroppedCase::Invulnerable},
                                           DroppedCase{"Dead", DroppedCase::Dead},
                                           DroppedCase{"BehindTheBubble", DroppedCase::Bubble}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- death

TEST_F(HeroDamageTest, HitToZeroOrBelowCancelsBothChargesAndKills) {
  struct Case {
    float life;
    bool dies;
  };
  // With the endurance at 1, 0.3 − 0.3 is exactly 0, which kills.
  for (const Case c : {Case{0.1f, true}, Case{0.3f, true}, Case{0.31f, false}}) {
    SCOPED_TRACE(::testing::Message() << "life " << c.life);
    // A death ends the run, so each case gets its own world, and its own store file named after
    // the starting life.
    World run;
    PrefsStore store(
        (std::filesystem::path(folder_.path()) / ("lethal" + std::to_string(c.life) + ".dat"))
            .string());
    run.set_prefs(&store);
    register_all_scenes(run);
    run.load_scene_now(scenes::kGameLevel);
    run.step(kilat::testing::kFrame);
    GameObject& h = *run.find(objects::kHero);
    sc_hero& s = *h.get<sc_hero>();
    GameObject& fire = *h.find_child(objects::kFireJutsu);
    fire.local_scale = {2, 2, 1};
    h.find_child(objects::kSkillAttack2)->get<ParticleRenderer>()->set_enabled(true);
    s.delayKebal = 100;
    s.darah_hero = c.life;

    run.send(run.find(objects::kHero), messages::kHeroKena, MsgArg{kBear});
    // Checked before the branch on purpose: a hit that leaves the hero alive, as 0.31 does,
    // cancels the charges too.
    EXPECT_EQ(fire.local_scale, (Vec3{0.5f, 0.5f, 1})) << "the jutsu charge is cancelled";
    EXPECT_FALSE(h.find_child(objects::kSkillAttack2)->get<ParticleRenderer>()->enabled());
    EXPECT_EQ(s.statHeroMati, c.dies);
    if (c.dies) {
      EXPECT_EQ(s.alasanMati, "kena");
      EXPECT_EQ(s.soHit->clip, s.sfxMati) << "the death sound cuts off the hit sound";
      EXPECT_TRUE(s.soHit->is_playing());
      EXPECT_FALSE(h.get<Animator>()->get_bool(anim::kStatKena)) << "no stagger";
      EXPECT_EQ(s.darah_hero, 0);
    } else {
      EXPECT_EQ(s.soHit->clip, s.sfxKena);
      EXPECT_TRUE(h.get<Animator>()->get_bool(anim::kStatKena));
      EXPECT_GT(s.darah_hero, 0);
    }
  }
}

TEST_F(HeroDamageTest, DeathRoutineStopsEverythingThenOpensTheDeathScreen) {
  start_alive();
  // The jutsu canvas and the slash's flag are switched on first, so that the routine has something
  // to switch off.
  object(objects::kCanvasJutsu).get<Canvas>()->set_enabled(true);
  object(objects::kSlash).get<Animator>()->set_bool(anim::kStatTembak, true);
  hero().delayKebal = 100;
  hero().darah_hero = 0.05f;
  hit(kBat);

  EXPECT_TRUE(hero().statHeroMati);
  EXPECT_TRUE(hero().stat_stop_level);
  EXPECT_TRUE(anim().get_bool(anim::kStatMati));
  EXPECT_FALSE(anim().get_bool(anim::kStatLari));
  // Not yet: this flag comes a frame after the animator has entered its dying state, as checked
  // further down.
  EXPECT_FALSE(anim().get_bool(anim::kStatDead));
  EXPECT_FALSE(object(objects::kSlash).get<Animator>()->get_bool(anim::kStatTembak));
  EXPECT_EQ(life_bar(), 0);
  EXPECT_FALSE(shown(objects::kCanvasJutsu));
  EXPECT_TRUE(shown(objects::kCanvas));
  EXPECT_FALSE(shown(objects::kCanvasDeath));

  // The dying pose: once the controller plays "mati", the hero lies dead.
  int to_pose = 0;
  while (!anim().is_state(anim::kStateMati) && to_pose < 5) {
    frames(1);
    ++to_pose;
  }
  ASSERT_TRUE(anim().is_state(anim::kStateMati));
  EXPECT_TRUE(anim().get_bool(anim::kStatMati));
  // The hero sees the state in its next frame and swaps one flag for the other.
  frames(1);
  EXPECT_TRUE(anim().get_bool(anim::kStatDead));
  EXPECT_FALSE(anim().get_bool(anim::kStatMati));

  // Dead, the hero neither jumps nor hears the keys.
  hero().soJump->stop();
  press(Key::Space);
  EXPECT_FALSE(hero().soJump->is_playing());

  // Adds the frames already spent since the hit: to_pose, the one after the pose, and those of the
  // key press. If the screen never comes, the -1 leaves the sum far below 60 and the first check
  // fails.
  const int waited = to_pose + 3 + frames_until_death_screen(120);
  EXPECT_GE(waited, 60) << "1 s after the death";
  EXPECT_LE(waited, 61);
  EXPECT_EQ(log.count("panggil mati proses"), 1u);
  EXPECT_TRUE(shown(objects::kCanvasDeath));
  EXPECT_FALSE(shown(objects::kCanvas));
}

TEST_F(HeroDamageTest, FallWhileDeadKeepsOneDeathButChangesTheReason) {
  start_alive();
  hero().delayKebal = 100;
  hero().darah_hero = 0.1f;
  hit(kBear);
  ASSERT_EQ(hero().alasanMati, "kena");
  const float ground = hero_object().position().y;
  remove_ground_under_hero();
  // Silenced so that a second death routine would be heard starting the sound again.
  hero().soHit->stop();

  int fall = 0;
  while (hero().alasanMati != "jatuh" && fall < 240) {
    frames(1);
    ++fall;
  }
  ASSERT_EQ(hero().alasanMati, "jatuh");
  EXPECT_LT(hero_object().position().y, ground - 4) << "it fell onto the fall limit";
  EXPECT_FALSE(hero().soHit->is_playing()) << "no second death routine";
  // More than the second a death routine waits, so a second one would have logged its line by now.
  frames(90);
  EXPECT_EQ(log.count("panggil mati proses"), 1u);
  EXPECT_TRUE(hero().statHeroMati);
}

TEST_F(HeroDamageTest, DeadHeroIgnoresTheKickKeyButNotTheKickControl) {
  start_alive();
  hero().delayKebal = 100;
  hero().darah_hero = 0.1f;
  hit(kBear);
  ASSERT_TRUE(hero().statHeroMati);
  frames(2);
  // The kick works in the air, so the hero is lifted by 2 first; otherwise the ground could
  // explain why the key does nothing.
  Vec3 p = hero_object().position();
  p.y += 2;
  hero_object().set_position(p);
  frames(2);
  // The body must be there now, or its absence after the on-screen control would prove nothing.
  ASSERT_NE(hero_object().try_get<RigidBody>(), nullptr);
  press(Key::LeftControl);
  EXPECT_NE(hero_object().try_get<RigidBody>(), nullptr) << "the frame step stops early";
  EXPECT_FALSE(hero().air_kick_used());

  // The on-screen control tests no flag: the body goes, but no kick run follows.
  hero().tendangan_udara();
  frames(1);
  EXPECT_EQ(hero_object().existing<RigidBody>(), nullptr);
  // Fifty frames leave time for a kick run to show itself: it would change the chunks' speed from
  // -3 or create the jumpkick object. The body does not come back either.
  frames(50);
  for (GameObject* chunk : object(objects::kObjLevel).children())
    EXPECT_EQ(chunk->get<sc_level>()->speed_bg, -3) << chunk->name();
  EXPECT_EQ(world.find("jumpkick").get(), nullptr);
  EXPECT_EQ(hero_object().existing<RigidBody>(), nullptr);
}

TEST_F(HeroDamageTest, HoleInTheLevelKillsByFalling) {
  start_alive();
  kilat::testing::bring_first_hole_under(world, hero_object().position().x);

  int fall = 0;
  // Four seconds at most, so a hero that never falls fails the assertion below instead of hanging
  // the test.
  while (!hero().statHeroMati && fall < 240) {
    frames(1);
    ++fall;
  }
  ASSERT_TRUE(hero().statHeroMati);
  EXPECT_EQ(hero().alasanMati, "jatuh");
  EXPECT_EQ(hero().darah_hero, 0);
  EXPECT_TRUE(hero().stat_stop_level);
  // The limit of 70 covers the one second, 60 or 61 frames, from the death to its screen.
  EXPECT_NE(frames_until_death_screen(70), -1);
  EXPECT_TRUE(shown(objects::kCanvasDeath));
}

}  // namespace
