// Landings on the scrolling ground: wherever and however fast the hero comes down on an edge,
// it ends standing on the surface or falls clear into the hole, never at rest inside the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/input/input_script.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/screen_fit.h"
#include "scenes/run/chunks.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"
#include "world/sc_teks_distance.h"

namespace {

using namespace kilat;

constexpr float kGravity = 9.81f;
constexpr float kFloorSpeed = 3;  // units per second under the hero, the normal speed

class HeroLandingTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }
  float feet() { return hero_object().position().y; }
};

// The player's report: a double jump that comes down on the far edge of a hole, with the
// bubble on. The hero used to end with its feet half a unit inside the ground, at rest, and
// the press at frame 700 did nothing.
TEST_F(HeroLandingTest, DoubleJumpOntoAFarEdgeKeepsTheHeroOnTheGroundAndJumping) {
  world.random().reseed(3);
  prefs->set_int(keys::kItemInvisible, 1);
  std::string error;
  auto input = parse_input_script(
      "20 tap 0.1547 0.2333\n488 press Space\n500 press Space\n700 press Space\n", error);
  ASSERT_TRUE(input) << error;
  start_run();
  auto play_to = [&](long last) {
    for (long frame = world.time().frame_count + 1; frame <= last; ++frame) {
      input->queue_frame(frame, world, 1280, 720);
      fit_screen(world, 1280, 720);
      world.step(kilat::testing::kFrame);
    }
  };
  play_to(650);
  const float standing = feet();
  EXPECT_TRUE(hero().on_ground());
  EXPECT_NEAR(standing, kit::kSurface, 0.02f) << "the feet rest on the surface";
  play_to(715);
  EXPECT_GT(feet(), standing + 0.5f) << "the press at frame 700 jumps";
  EXPECT_FALSE(hero().statHeroMati);
}

// Every end of every stretch of ground, each chunk shape in turn, met by the hero coming down
// at speeds from a step off (0) to past the fastest landing a run gives: a double jump from the
// highest shelf (2 units over the surface) to the lowest valley (2 under it) falls about 5.9
// units, about 10.7 units per second; a kick hangs and then falls from rest, lower than that.
// The edge passes under the hero's line at several distances, so that the foot meets a wall's
// top from above, beside it and just below it.
struct Edge {
  float x, y;  // chunk space
};

std::vector<Edge> stretch_ends(const kit::ChunkShape& shape) {
  std::vector<Edge> out;
  for (const kit::GroundStretch& s : shape.stretches) {
    out.push_back({s.top.front().x, s.top.front().y});
    out.push_back({s.top.back().x, s.top.back().y});
  }
  return out;
}

class HeroLandingTableTest : public HeroLandingTest, public ::testing::WithParamInterface<int> {
 protected:
  // A run of chunks all of one shape, without enemies, a boss or hits.
  void start_on_shape(int shape) {
    start_run();
    auto& streamer = script<sc_obj_level>(objects::kObjLevel);
    for (auto& entry : streamer.levelGame) entry = streamer.levelGame.at(shape);
    frames(1);
    for (GameObject* chunk : object(objects::kObjLevel).children())
      for (GameObject* child : chunk->children())
        if (child->name() == "bear" || child->name() == "bat") world.destroy(*child);
    script<sc_teks_distance>(objects::kTxtDistance).stat_allow_boss = false;
    hero().delayKebal = -1e9f;
    frames(1);
  }

  // Scrolls every chunk left until an instance of chunk-space `x` sits at world `at`, a few
  // units a frame with the hero parked high above, so that the chunks that leave the view are
  // swapped as in play.
  void bring_to(float x, float at) {
    for (;;) {
      auto chunks = object(objects::kObjLevel).children();
      float nearest = 1e9f;
      for (GameObject* chunk : chunks) {
        const float here = chunk->position().x + x;
        if (here >= at && here < nearest) nearest = here;
      }
      ASSERT_LT(nearest, 1e8f);
      const float move = std::min(nearest - at, 4.0f);
      for (GameObject* chunk : chunks) {
        Vec3 p = chunk->position();
        p.x -= move;
        chunk->set_position(p);
      }
      if (move == nearest - at) return;
      hero_object().set_position({hero_object().position().x, 10, 0});
      hero_object().get<RigidBody>()->set_velocity({0, 0});
      frames(1);
    }
  }

  // The chunk under world x and the surface height there, if any.
  std::optional<float> surface_under(float x) {
    for (GameObject* chunk : object(objects::kObjLevel).children()) {
      const float local = x - chunk->position().x;
      if (local < 0 || local > kit::kChunkLength) continue;
      const std::size_t n = std::stoul(chunk->name().substr(5));  // "chunkN"
      if (auto s = kit::surface_at(kit::chunk_shapes()[n], local)) return s;
    }
    return std::nullopt;
  }
};

TEST_P(HeroLandingTableTest, NoLandingLeavesTheHeroInsideTheGround) {
  const int shape = GetParam();
  start_on_shape(shape);
  const float line = hero_object().position().x;
  constexpr float kDrop = 0.3f;  // the feet start this far over the edge's height
  for (const Edge& edge : stretch_ends(kit::chunk_shapes()[static_cast<std::size_t>(shape)]))
    for (float speed : {0.0f, 4.0f, 8.0f, 11.0f})
      for (float offset : {-0.6f, -0.3f, -0.1f, 0.0f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f}) {
        SCOPED_TRACE("chunk " + std::to_string(shape) + " edge at " + std::to_string(edge.x) +
                     " speed " + std::to_string(speed) + " offset " + std::to_string(offset));
        // Seconds until the feet come down to the edge's height, and the floor moves on.
        const float fall = (std::sqrt(speed * speed + 2 * kGravity * kDrop) - speed) / kGravity;
        bring_to(edge.x, line + offset + kFloorSpeed * fall);
        // The foot of a drop (the far side of a step down) is met only once the higher side
        // has passed: the hero cannot start inside that.
        bool inside = false;
        for (float d = -0.35f; d <= 0.35f; d += 0.05f)
          inside |= surface_under(line + d).value_or(-1e9f) > edge.y + kDrop - 0.01f;
        if (inside) continue;
        hero_object().set_position({line, edge.y + kDrop, 0});
        hero_object().get<RigidBody>()->set_velocity({0, -speed});

        // It either falls into a hole or comes to stand on ground, within two seconds.
        bool fell = false;
        int standing = 0;
        for (int frame = 0; frame < 120 && !fell && standing < 10; ++frame) {
          frames(1);
          fell = feet() < edge.y - 1.5f;
          standing = hero().on_ground() ? standing + 1 : 0;
        }
        EXPECT_TRUE(fell || standing >= 10)
            << "neither standing nor falling: feet at " << feet() << ", velocity "
            << hero_object().get<RigidBody>()->velocity().y;
        if (fell || standing < 10) continue;
        if (std::optional<float> s = surface_under(line)) {
          EXPECT_GE(feet(), *s - 0.05f) << "standing with the feet under the surface";
        }
        ASSERT_FALSE(hero().statHeroMati);
      }
}

// An air kick hangs the hero without a body while the floor runs at up to 9 units per second;
// kicked from inside a hole, below the top of its far side, the hero meets that wall, and the
// ground it then touches gives the body back at once, inside the ground.
TEST_P(HeroLandingTableTest, AKickInAHoleEndsOnTheFarSideOrDownTheHole) {
  const int shape = GetParam();
  for (const Edge& edge : stretch_ends(kit::chunk_shapes()[static_cast<std::size_t>(shape)])) {
    if (edge.x == 0 || edge.x == kit::kChunkLength) continue;
    for (float depth : {0.1f, 0.3f, 0.5f, 0.8f}) {
      SCOPED_TRACE("chunk " + std::to_string(shape) + " edge at " + std::to_string(edge.x) +
                   " kicked " + std::to_string(depth) + " under its top");
      prefs->set_int(keys::kUpgradeKickblast, 4);
      start_on_shape(shape);
      const float line = hero_object().position().x;
      bring_to(edge.x, line + 1);
      // Only a far side: ground ahead and none under the hero.
      if (surface_under(line + 1.01f).value_or(-1e9f) < edge.y - 0.01f || surface_under(line))
        continue;
      hero_object().set_position({line, edge.y - depth, 0});
      hero_object().get<RigidBody>()->set_velocity({0, 0});
      hero().tendangan_udara();
      bool fell = false;
      int standing = 0;
      for (int frame = 0; frame < 120 && !fell && standing < 10; ++frame) {
        frames(1);
        fell = feet() < edge.y - 1.5f;
        standing =
            hero().on_ground() && hero_object().get<RigidBody>() != nullptr ? standing + 1 : 0;
      }
      EXPECT_TRUE(fell || standing >= 10) << "neither standing nor falling: feet at " << feet();
      if (standing >= 10) {
        if (std::optional<float> s = surface_under(line)) {
          EXPECT_GE(feet(), *s - 0.05f) << "standing with the feet under the surface";
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryChunk, HeroLandingTableTest, ::testing::Range(0, 9));

}  // namespace
