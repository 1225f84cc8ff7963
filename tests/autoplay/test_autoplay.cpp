// The --autoplay player in the real run: it carries the hero over every hole of the hard
// chunks, through the same input as a player, and it ends a run the way a player does.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/autoplay.h"
#include "enemies/sc_enemy_bat.h"
#include "hero/sc_hero.h"
#include "platform/ads/ads.h"
#include "platform/ui/canvas.h"
#include "scenes/run/bat.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"
#include "world/sc_teks_distance.h"

namespace {

using namespace kilat;

class AutoplayTest : public kilat::testing::RunFixture {
 protected:
  /// One frame with the player's input queued first, as the app does it.
  void play(int n) {
    for (int i = 0; i < n; ++i) {
      bot.step(world, 1280, 720);
      world.step(kilat::testing::kFrame);
    }
  }
  /// A run whose chunks after the first are all of one template, with the enemies kept from
  /// hurting the hero: only the ground is on trial.
  void start_with(int template_index) {
    start_run();
    auto& streamer = script<sc_obj_level>(objects::kObjLevel);
    for (std::size_t i = 1; i <= 4; ++i)
      streamer.levelGame[i] = streamer.levelGame.at(static_cast<std::size_t>(template_index));
  }
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }

  autoplay::Autoplay bot;
};

// 1,800 frames cross about five chunks: every one of their holes, at the normal speed.
TEST_F(AutoplayTest, JumpsEveryHoleOfTheHardChunks) {
  for (int chunk : {5, 6, 7, 8}) {
    SCOPED_TRACE("chunk" + std::to_string(chunk));
    start_with(chunk);
    for (int f = 0; f < 1800 && !hero().statHeroMati; ++f) {
      hero().delayKebal = -100000;
      play(1);
    }
    EXPECT_FALSE(hero().statHeroMati) << "the hero went down a hole";
    EXPECT_GE(script<sc_teks_distance>(objects::kTxtDistance).jarak, 130);
  }
}

// Coming down from a jump onto a bat that rises to its feet, the player kicks in the air: the
// kick holds the hero up and strikes the bat, and the hero lands unhurt.
TEST_F(AutoplayTest, KicksABatRisingToItsFeet) {
  start_flat_run_without_enemies();
  play(60);
  world.input().queue_key(Key::Space, true);
  play(1);
  world.input().queue_key(Key::Space, false);
  play(40);  // past the top of the jump
  GameObject& chunk = *object(objects::kObjLevel).children().front();
  const Obj bat =
      world.create(kit::bat_template(), object(objects::kHero).position() + Vec3{1.3f, -2.3f, 0});
  bat->set_parent(&chunk);
  play(90);
  EXPECT_TRUE(!bat || bat->get<sc_enemy_bat>()->darah_bat <= 0) << "the bat lives";
  EXPECT_FLOAT_EQ(hero().darah_hero, 1) << "the bat reached the hero";
}

// After a death the player waits, declines the revive and logs the run; on the game-over
// screen it closes the advertisement and starts the next run.
TEST_F(AutoplayTest, EndsARunLikeAPlayer) {
  start_run();
  play(60);
  for (int i = 0; i < 20 && !hero().statHeroMati; ++i) {
    hero().delayKebal = 1000;  // not blinking: every hit counts
    world.send(world.find(objects::kHero), messages::kHeroKena, 1.0f);
    play(1);
  }
  ASSERT_TRUE(hero().statHeroMati);
  play(240);
  EXPECT_TRUE(log.contains("autoplay: run 1 over at "));
  EXPECT_EQ(bot.figures().runs_ended, 1);
  EXPECT_TRUE(log.contains("SIMPAN PLAYER PREF")) << "the revive was not declined";
  for (int f = 0; f < 1200 && world.scene_name() != scenes::kGameOver; ++f) play(1);
  ASSERT_EQ(world.scene_name(), scenes::kGameOver);
  for (int f = 0; f < 1200 && world.scene_name() != scenes::kGameLevel; ++f) play(1);
  EXPECT_EQ(world.scene_name(), scenes::kGameLevel) << "no next run";
  EXPECT_FALSE(world.ads().covers_screen());
}

// With the jutsu charged and the sign panel up, the player reads the shuffled numbers off the
// six buttons and presses them 1 to 6, with pointer taps where the buttons show.
TEST_F(AutoplayTest, PressesTheSignsInOrder) {
  prefs->set_int("upgrade_jutsu_lightning", 4);
  start_run();
  frames(30);
  hero().delayKebal = -100000;
  world.input().queue_key(Key::J, true);
  frames(60);  // 150 / 4 frames of charge, and more
  world.input().queue_key(Key::J, false);
  frames(2);
  ASSERT_TRUE(object(objects::kCanvasJutsu).get<Canvas>()->shown());
  play(120);
  EXPECT_TRUE(log.contains("Jutsu Berhasil !!!"));
}

// With a boss over the run and the blade's level 4, the player charges the blasting sword and
// lets it fly at the boss.
TEST_F(AutoplayTest, FiresTheBladeAtTheBoss) {
  prefs->set_int("upgrade_blastsword", 4);
  start_run();
  frames(30);
  const Obj boss =
      world.create(script<sc_teks_distance>(objects::kTxtDistance).preBoss1, {20, 3, 0});
  boss->set_parent(&object(objects::kBossCont));
  for (int f = 0; f < 600 && !log.contains("Blasting Sword!!!!!!"); ++f) {
    hero().delayKebal = -100000;
    play(1);
  }
  EXPECT_TRUE(log.contains("Blasting Sword!!!!!!"));
}

}  // namespace
