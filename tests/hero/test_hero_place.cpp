// The hero over long runs and pauses in the real run scene: it keeps its place on its vertical
// line over every chunk shape (the ground slides under it but never carries it), a fall below the
// level still kills it, and a pause holds its jump and kick presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "hero/sc_hero.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "scenes/run/chunks.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"

namespace {

using namespace kilat;

class HeroPlaceTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }

  /// Plays `n` frames as a careful player would: jumps at every hole, and again at the top of
  /// the jump, while no enemy can hurt the hero. Returns the farthest the hero got from `x0`.
  float autopilot(int n, float x0) {
    float farthest = 0;
    bool second_due = false;
    for (int f = 0; f < n && !hero().statHeroMati; ++f) {
      hero().delayKebal = -1e9f;
      GameObject& h = hero_object();
      RayHit hit;
      const bool ground_ahead =
          world.physics().raycast({h.position().x + 0.8f, h.position().y + 0.5f}, {0, -1}, 6,
                                  layer_mask({physics_layers::kGround}), hit);
      RigidBody* rb = h.try_get<RigidBody>();
      if (!ground_ahead && hero().on_ground()) {
        press(Key::Space);
        second_due = true;
      } else if (second_due && rb != nullptr && !hero().on_ground() && rb->velocity().y < 1) {
        press(Key::Space);
        second_due = false;
      } else {
        frames(1);
      }
      farthest = std::max(farthest, std::abs(h.position().x - x0));
    }
    return farthest;
  }
};

class HeroPlaceByShapeTest : public HeroPlaceTest, public ::testing::WithParamInterface<int> {};

// The cause of the wander: the body was free to turn, so on its round foot the hero rolled in
// place and kept the slope correction's push as spin that no friction takes away, then flew off
// sideways at the next jump; and ground moved by its transform was pushed out along the slope's
// normal, a little to the left for every unit climbed.
TEST_P(HeroPlaceByShapeTest, HeroKeepsItsPlaceOverEveryChunkShape) {
  start_run();
  auto& streamer = script<sc_obj_level>(objects::kObjLevel);
  for (std::size_t i = 1; i < streamer.levelGame.size(); ++i)
    streamer.levelGame[i] = streamer.levelGame[static_cast<std::size_t>(GetParam())];
  const float x0 = hero_object().position().x;
  const float farthest = autopilot(3000, x0);  // 150 units of ground: six chunks of the shape
  EXPECT_FALSE(hero().statHeroMati) << hero().alasanMati;
  EXPECT_LT(farthest, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Chunks, HeroPlaceByShapeTest,
                         ::testing::Range(0, static_cast<int>(kit::chunk_shapes().size())),
                         [](const auto& info) { return "Shape" + std::to_string(info.param); });

TEST_F(HeroPlaceTest, LongMixedRunKeepsThePlaceAndAFallStillKills) {
  start_run();
  const float x0 = hero_object().position().x;
  EXPECT_LT(autopilot(12000, x0), 1.0f);  // 600 units, past 200 m into the harder stretches
  ASSERT_FALSE(hero().statHeroMati);

  // Ground taken away from under the hero: it falls onto the limit below the level.
  for (GameObject* chunk : object(objects::kObjLevel).children())
    for (GameObject* piece : chunk->children())
      if (piece->tag() == tags::kTanah) world.destroy(*piece);
  frames(180);
  EXPECT_TRUE(hero().statHeroMati);
  EXPECT_EQ(hero().alasanMati, "jatuh");
}

// ---------------------------------------------------------------- pauses

TEST_F(HeroPlaceTest, PressesDuringAPauseAreNotStoredForTheResume) {
  start_run();
  frames(40);
  ASSERT_TRUE(hero().on_ground());
  world.time().time_scale = 0;
  for (int i = 0; i < 4; ++i) press(Key::Space);
  hero().hero_jump();
  hero().tendangan_udara();
  press(Key::LeftControl);
  world.time().time_scale = 1;
  const float y0 = hero_object().position().y;
  float highest = y0;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    highest = std::max(highest, hero_object().position().y);
  }
  EXPECT_LT(highest - y0, 0.05f) << "no jump force waited out the pause";
  EXPECT_NE(hero_object().try_get<RigidBody>(), nullptr) << "nor a kick";
  EXPECT_FALSE(hero().air_kick_used());

  press(Key::Space);
  frames(10);
  EXPECT_GT(hero_object().position().y - y0, 0.3f) << "after the pause a jump jumps";
}

}  // namespace
