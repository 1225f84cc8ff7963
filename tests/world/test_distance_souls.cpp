// The distance counter, the boss it summons and the soul pickups, in the real run scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "assets/art_boss.h"
#include "enemies/enemy_rig.h"
#include "enemies/sc_boss1.h"
#include "hero/sc_hero.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_text.h"
#include "scenes/run/run_templates.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"
#include "world/sc_particle_item.h"
#include "world/sc_teks_distance.h"
#include "world/sc_teks_soul.h"

namespace {

using namespace kilat;

class WorldDistanceTest : public kilat::testing::RunFixture {
 protected:
  sc_teks_distance& counter() { return script<sc_teks_distance>(objects::kTxtDistance); }
  const std::string& shown() { return object(objects::kTxtDistance).get<UiText>()->text; }
  GameObject& boss_cont() { return object(objects::kBossCont); }
  sc_pause_gameplay& pause() { return script<sc_pause_gameplay>(objects::kCanvasPause); }
  /// Keeps the hero floating above the highest ground, so that no hole ends a long count.
  void keep_hero_aloft() {
    GameObject& h = object(objects::kHero);
    h.get<RigidBody>()->set_gravity_scale(0);
    h.get<RigidBody>()->set_velocity({0, 0});
    h.set_position({0, 1, 0});
  }
};

sc_hero& hero_of(World& w) {
  return *w.find(objects::kHero)->get<sc_hero>();
}

TEST_F(WorldDistanceTest, OneMetreEveryThirteenFramesShownWithItsUnit) {
  start_run();
  frames(1);
  EXPECT_EQ(counter().jarak, 0);
  EXPECT_EQ(shown(), "0 m");
  frames(128);
  EXPECT_EQ(counter().jarak, 9);
  EXPECT_EQ(shown(), "9 m");
  frames(1);
  EXPECT_EQ(counter().jarak, 10);
  EXPECT_EQ(shown(), "10 m");
}

TEST_F(WorldDistanceTest, PauseFreezesTheDistanceAndItsFrameCounter) {
  start_run();
  frames(20);  // 1 m, and 7 frames toward the next
  ASSERT_EQ(counter().jarak, 1);
  pause().panggil_pause_proses();
  ASSERT_EQ(world.time().time_scale, 0);
  frames(600);
  EXPECT_EQ(counter().jarak, 1);
  EXPECT_EQ(shown(), "1 m");
  pause().panggil_pause_proses();
  frames(5);
  EXPECT_EQ(counter().jarak, 1);
  frames(1);  // the sixth frame after the pause is the thirteenth counted one
  EXPECT_EQ(counter().jarak, 2);
}

struct CountCase {
  const char* name;
  std::function<void(World&)> enter;
  int metres_in_130_frames;
};

TEST_F(WorldDistanceTest, CountsThroughAStaggerButNotWhileDeadOrCasting) {
  const CountCase cases[] = {
      {"hit stagger", [](World& w) { hero_of(w).stat_stop_level = true; }, 10},
      {"dead", [](World& w) { hero_of(w).hero_mati_proses(); }, 0},
      {"dead flag alone", [](World& w) { hero_of(w).statHeroMati = true; }, 0},
      {"jutsu in progress", [](World& w) { hero_of(w).statLightningJutsu = true; }, 0},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    start_run();
    frames(13);
    ASSERT_EQ(counter().jarak, 1);
    c.enter(world);
    frames(130);
    EXPECT_EQ(counter().jarak, 1 + c.metres_in_130_frames);
  }
}

// ---------------------------------------------------------------- the boss

// The boss's turns as the run gives them: each boss is cut down by sword hits, and its own death,
// once its explosion ends, gives the counter back the permission for the next one.
class WorldBossTurnTest : public kilat::testing::EnemyRig {
 protected:
  sc_teks_distance& counter() { return script<sc_teks_distance>(objects::kTxtDistance); }
  GameObject& boss_cont() { return object(objects::kBossCont); }
  /// A run without enemies whose hero no ball can stop, at the frame that counts a metre.
  void start() {
    start_clear_run();
    hero().delayKebal = -1e9f;
    const int from = counter().jarak;
    while (counter().jarak == from) frames(1);
  }
  /// Hits the boss with the sword until it dies, then lets its explosion run out.
  void kill(GameObject& boss) {
    const Obj handle(boss);
    const Vec3 body{art::boss_body_centre().x, art::boss_body_centre().y, 0};
    for (int hit = 0; hit < 100 && !boss.get<sc_boss1>()->statMati; ++hit)
      strike(boss, tags::kMixSword, body);
    ASSERT_TRUE(boss.get<sc_boss1>()->statMati);
    EXPECT_FALSE(counter().stat_allow_boss) << "given back before the explosion ended";
    for (int f = 0; f < 400 && handle; ++f) frames(1);
    ASSERT_FALSE(handle.get()) << "the explosion never ended";
  }
};

TEST_F(WorldBossTurnTest, BossComesAtEveryHundredAndTwentyMetresOnlyAfterTheLastOneDied) {
  start();
  counter().jarak = 119;
  frames(12);
  EXPECT_EQ(boss_cont().child_count(), 0u);
  frames(1);
  ASSERT_EQ(counter().jarak, 120);
  ASSERT_EQ(boss_cont().child_count(), 1u);
  GameObject& first = boss_cont().child(0);
  EXPECT_EQ(first.name(), "boss");
  EXPECT_EQ(first.position(), object(objects::kTxtDistance).position());
  EXPECT_FALSE(counter().stat_allow_boss);

  // Still alive at 240 m: that chance is skipped.
  counter().jarak = 239;
  frames(13);
  ASSERT_EQ(counter().jarak, 240);
  EXPECT_EQ(boss_cont().child_count(), 1u);
  EXPECT_EQ(&boss_cont().child(0), &first);

  // It falls at 250 m and is gone some 26 m later; the next comes at 360 m, not before.
  counter().jarak = 249;
  frames(13);
  kill(first);
  EXPECT_EQ(boss_cont().child_count(), 0u);
  EXPECT_TRUE(counter().stat_allow_boss);
  counter().jarak = 300;
  frames(13 * 5);
  EXPECT_EQ(boss_cont().child_count(), 0u);
  counter().jarak = 359;
  frames(13);
  ASSERT_EQ(counter().jarak, 360);
  ASSERT_EQ(boss_cont().child_count(), 1u);
  EXPECT_FALSE(counter().stat_allow_boss);
}

TEST_F(WorldBossTurnTest, BossThatDiesAtHundredAndThirtyMetresIsFollowedAtTwoHundredAndForty) {
  start();
  counter().jarak = 119;
  frames(13);
  ASSERT_EQ(boss_cont().child_count(), 1u);
  counter().jarak = 129;
  frames(13);
  kill(boss_cont().child(0));
  counter().jarak = 238;
  frames(13);
  EXPECT_EQ(boss_cont().child_count(), 0u);
  frames(13);
  ASSERT_EQ(counter().jarak, 240);
  EXPECT_EQ(boss_cont().child_count(), 1u);
}

struct IntervalCase {
  int waktu_muncul_boss;
  int from, to;       // the distances counted through
  int first_boss_at;  // 0: none
};

TEST_F(WorldDistanceTest, BossIntervalDecidesWhereTheBossComesAndZeroMeansNever) {
  const IntervalCase cases[] = {
      {120, 100, 130, 120}, {0, 110, 250, 0}, {7, 0, 10, 7}, {50, 1, 60, 50}};
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE("interval " + std::to_string(c.waktu_muncul_boss));
    start_run();
    frames(13);
    keep_hero_aloft();
    counter().waktu_muncul_boss = c.waktu_muncul_boss;
    counter().jarak = c.from;
    int came_at = 0;
    for (int guard = 0; counter().jarak < c.to && guard < 1000; ++guard) {
      frames(13);
      if (came_at == 0 && boss_cont().child_count() > 0) came_at = counter().jarak;
    }
    EXPECT_EQ(came_at, c.first_boss_at);
    EXPECT_LE(boss_cont().child_count(), 1u);
  }
}

// ---------------------------------------------------------------- souls

class WorldSoulTest : public kilat::testing::RunFixture {
 protected:
  GameObject& hero() { return object(objects::kHero); }
  int souls() { return script<sc_teks_soul>(objects::kTxtSoul).jml_soul; }
  const std::string& shown() { return object(objects::kTxtSoul).get<UiText>()->text; }
  /// A pickup released as a dying enemy releases it: a child of the oldest chunk.
  Obj release(Vec3 at) {
    Obj soul = world.create(kit::soul_template(), at);
    soul->set_parent(&object(objects::kObjLevel).child(0));
    return soul;
  }
  /// The floor stands still, so a pickup moves only by its own flight.
  void hold_floor() {
    world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, 0.0f);
  }
  /// Starts a run and lets the hero come to rest on the first chunk.
  void start_and_settle() {
    start_run();
    frames(30);
  }
};

TEST_F(WorldSoulTest, PickupOnTopOfTheHeroIsCollectedOnlyAfterItsFirstFollowStep) {
  start_and_settle();
  EXPECT_EQ(shown(), "0");
  hold_floor();
  const Vec3 at = hero().position() + Vec3{0, 0.6f, 0};
  Obj soul = release(at);
  // 0.8 s is 48 frames: until then it rests, touching the hero, and stays uncounted.
  for (int f = 1; f <= 48; ++f) {
    frames(1);
    ASSERT_TRUE(soul.get()) << "frame " << f;
    ASSERT_EQ(souls(), 0) << "frame " << f;
  }
  int collected_at = 0;
  for (int f = 49; f <= 60 && collected_at == 0; ++f) {
    frames(1);
    if (!soul.get()) collected_at = f;
  }
  // The first follow step comes in frame 49 (or 50, by the rounding of 48 frame times), and
  // the next physics step's contact collects it.
  EXPECT_GE(collected_at, 49);
  EXPECT_LE(collected_at, 51);
  EXPECT_EQ(souls(), 1);
  EXPECT_EQ(shown(), "1");
}

TEST_F(WorldSoulTest, PickupFliesStraightAtTheHeroAtEightUnitsPerSecondAfterResting) {
  start_and_settle();
  hold_floor();
  const Vec3 target = hero().position();
  Obj soul = release(target + Vec3{6, 3, 0});
  const Vec3 start = soul->position();
  const AudioPlayer& sound = *soul->get<sc_particle_item>()->soGetSouls;
  frames(47);
  EXPECT_EQ(soul->position(), start);  // resting, silently
  EXPECT_FALSE(sound.is_playing());
  frames(3);  // the flight has begun, with its sound
  Vec3 last = soul->position();
  ASSERT_NE(last, start);
  EXPECT_TRUE(sound.is_playing());
  EXPECT_EQ(sound.clip, soul->get<sc_particle_item>()->getSoulClip);
  for (int f = 0; f < 20; ++f) {
    frames(1);
    const Vec3 now = soul->position();
    const Vec3 step = now - last;
    EXPECT_NEAR(step.length(), 8 * kilat::testing::kFrame, 1e-4) << f;
    // Along the line to the hero, which stands still.
    const Vec3 aim = (hero().position() - last).normalized();
    EXPECT_NEAR(step.normalized().x, aim.x, 1e-3) << f;
    EXPECT_NEAR(step.normalized().y, aim.y, 1e-3) << f;
    last = now;
  }
  EXPECT_EQ(souls(), 0);
}

TEST_F(WorldSoulTest, FollowStepsScheduledDuringAPauseAllComeInOneFrame) {
  start_and_settle();
  hold_floor();
  Obj soul = release(hero().position() + Vec3{16, 0, 0});
  frames(50);  // flying
  sc_pause_gameplay& pause = script<sc_pause_gameplay>(objects::kCanvasPause);
  pause.panggil_pause_proses();
  const Vec3 paused_at = soul->position();
  frames(30);
  EXPECT_EQ(soul->position(), paused_at);
  pause.panggil_pause_proses();
  const float one_step = 8 * kilat::testing::kFrame;
  float largest = 0;
  int large_frames = 0;
  Vec3 last = soul->position();
  for (int f = 0; f < 60; ++f) {
    frames(1);
    const float moved = (soul->position() - last).length();
    last = soul->position();
    largest = std::max(largest, moved);
    if (moved > 1.5f * one_step) ++large_frames;
  }
  // The 30 runs started while paused, and the one of the frame before, wait out the same 0.8 s.
  EXPECT_EQ(large_frames, 1);
  EXPECT_NEAR(largest / one_step, 31, 1.01f);
  EXPECT_EQ(souls(), 0);
}

// Counts the contacts that its object's colliders have with soul pickups.
class SoulContacts : public kilat::Script {
 public:
  int count = 0;
  void trigger_continue(const Contact& contact) override {
    if (contact.other_name() == "soul") ++count;
  }
};

TEST_F(WorldSoulTest, OnlyAColliderOnTheHerosOwnObjectCollects) {
  start_and_settle();
  hold_floor();
  // The hero hangs where it is with only its "hero_body" child's collider left to touch.
  hero().get<RigidBody>()->set_gravity_scale(0);
  hero().get<RigidBody>()->set_velocity({0, 0});
  hero().get<CircleCollider>()->set_enabled(false);
  hero().get<BoxCollider>()->set_enabled(false);
  GameObject& body = *world.find_all_with_tag(tags::kHeroBody).at(0);
  ASSERT_NE(&body, &hero());
  const SoulContacts& touches = body.add<SoulContacts>();
  Obj soul = release(hero().position() + Vec3{0, 0.7f, 0});
  frames(120);
  ASSERT_TRUE(soul.get());
  EXPECT_GE(touches.count, 99);  // touching the child in every physics step after the first
  EXPECT_EQ(souls(), 0);
  hero().get<CircleCollider>()->set_enabled(true);
  frames(3);
  EXPECT_FALSE(soul.get());
  EXPECT_EQ(souls(), 1);
}

struct SfxCase {
  int stat_sfx;
  float volume;
};

TEST_F(WorldSoulTest, PickupSoundIsQuietOrSilentByTheSoundSetting) {
  for (const SfxCase c : {SfxCase{1, 0.1f}, SfxCase{0, 0}}) {
    SCOPED_TRACE(c.stat_sfx);
    prefs->set_int(keys::kStatSfx, c.stat_sfx);
    start_and_settle();
    Obj soul = release(hero().position() + Vec3{4, 2, 0});
    frames(1);
    EXPECT_FLOAT_EQ(soul->get<sc_particle_item>()->soGetSouls->volume, c.volume);
  }
}

TEST_F(WorldSoulTest, PickupsReachTheHeroAndEachCountsOnce) {
  start_and_settle();
  hold_floor();
  const Vec3 h = hero().position();
  Obj souls_out[] = {release(h + Vec3{3, 2, 0}), release(h + Vec3{-2, 1, 0}),
                     release(h + Vec3{5, -0.5f, 0})};
  frames(48 + 60);  // the farthest, 5 units off, needs well under a second of flight
  for (const Obj& s : souls_out) EXPECT_FALSE(s.get());
  EXPECT_EQ(souls(), 3);
  EXPECT_EQ(shown(), "3");
}

TEST_F(WorldSoulTest, PickupOnALeavingChunkRidesOnWithTheNextAndIsCounted) {
  start_run();
  // Flat chunks and no enemies: nothing stops the floor or the hero.
  auto& streamer = script<sc_obj_level>(objects::kObjLevel);
  for (auto& entry : streamer.levelGame) entry = streamer.levelGame.at(0);
  frames(1);
  for (Obj enemy : world.find_all_with_tag(tags::kEnemy)) world.destroy(enemy);
  // A pickup released on the oldest chunk a third of a second before its end leaves the view
  // is still resting when the chunk goes.
  Obj chunk(object(objects::kObjLevel).child(0));
  GameObject& next = object(objects::kObjLevel).child(1);
  const GameObject& cam = *world.main_camera();
  const float left = cam.position().x - cam.get<Camera>()->half_width();
  while (chunk->find_child("end")->position().x > left + 1) frames(1);
  Obj soul = release(hero().position() + Vec3{0, 1, 0});
  Vec3 before = soul->position();
  for (int f = 0; f < 60 && chunk.get(); ++f) {
    before = soul->position();
    frames(1);
    ASSERT_TRUE(soul.get());
  }
  ASSERT_FALSE(chunk.get());
  EXPECT_EQ(soul->parent(), &next);
  EXPECT_LT((soul->position() - before).length(), 0.1f) << "it stays where it was";
  frames(60);
  EXPECT_FALSE(soul.get());
  EXPECT_EQ(souls(), 1);
  EXPECT_EQ(shown(), "1");
}

}  // namespace
