// Every hole of every chunk can be jumped at the normal floor speed: the hero's jump arc from the
// physics settings against each gap, and a scripted jump over a wide hole in the real run scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/run/chunks.h"
#include "support/run_fixture.h"
#include "world/sc_level.h"
#include "world/sc_obj_level.h"

namespace {

using namespace kilat;

constexpr float kGravity = -9.81f;  // the physics world's gravity
constexpr float kJumpForce = 270;   // the hero's power_jump; the double jump adds half of it
constexpr float kStep = 0.02f;      // the physics step

// The hero's height over its take-off point, one entry per physics step after the jump.
struct Arc {
  std::vector<float> y;
  std::vector<float> v;
};

// Box2D's semi-implicit Euler step for a body of mass m: the force acts during one step only.
// A double jump pressed before step `double_at` (-1: none) counts only while still rising.
Arc jump_arc(float mass, int double_at) {
  Arc arc;
  float y = 0, v = 0;
  for (int step = 0; step < 400; ++step) {
    float force = step == 0 ? kJumpForce : 0;
    if (step == double_at && v >= 0) force += kJumpForce * 0.5f;
    v += kStep * (kGravity + force / mass);
    y += kStep * v;
    arc.y.push_back(y);
    arc.v.push_back(v);
    if (y < -3) break;
  }
  return arc;
}

// Seconds from the take-off until the hero sinks below `height` over the take-off point.
float time_above(const Arc& arc, float height) {
  for (std::size_t i = 0; i < arc.y.size(); ++i)
    if (i > 0 && arc.v[i] < 0 && arc.y[i] < height) return static_cast<float>(i) * kStep;
  return 0;
}

// The physics steps at which a double jump may act: every step while the hero still rises.
std::vector<int> double_jump_steps(float mass) {
  const Arc single = jump_arc(mass, -1);
  std::vector<int> steps;
  for (std::size_t at = 1; at < single.v.size() && single.v[at - 1] >= 0; ++at)
    steps.push_back(static_cast<int>(at));
  return steps;
}

struct Hole {
  int chunk;
  float from, to;        // x in the chunk's space
  float take_off, land;  // surface heights on both sides
};

std::vector<Hole> holes() {
  std::vector<Hole> out;
  const auto& shapes = kit::chunk_shapes();
  for (std::size_t c = 0; c < shapes.size(); ++c) {
    std::vector<kit::GroundStretch> s = shapes[c].stretches;
    std::sort(s.begin(), s.end(),
              [](const auto& a, const auto& b) { return a.top.front().x < b.top.front().x; });
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      const Vec2 end = s[i].top.back(), next = s[i + 1].top.front();
      if (next.x > end.x) out.push_back({static_cast<int>(c), end.x, next.x, end.y, next.y});
    }
  }
  return out;
}

class WorldChunkJumpTest : public kilat::testing::RunFixture {
 protected:
  // Read from the hero as the run builds it.
  struct HeroSettings {
    float mass;
    float gravity_scale;
    float foot_width;
  };
  HeroSettings hero_settings() {
    start_run();
    GameObject& hero = object(objects::kHero);
    return {hero.get<RigidBody>()->mass(), hero.get<RigidBody>()->gravity_scale(),
            2 * hero.get<CircleCollider>()->radius()};
  }
};

TEST_F(WorldChunkJumpTest, JumpModelMatchesTheEnginesArc) {
  // A free body with the default settings, which the hero's body has too.
  GameObject& body = world.create_object("body");
  RigidBody& rb = body.add<RigidBody>();
  const Arc model = jump_arc(rb.mass(), 20);
  for (std::size_t i = 0; i < model.y.size(); ++i) {
    if (i == 0) rb.add_force({0, kJumpForce});
    if (i == 20) rb.add_force({0, kJumpForce * 0.5f});
    world.step(kStep);  // one physics step per call
    ASSERT_NEAR(body.position().y, model.y[i], 2e-3) << "step " << i;
    ASSERT_NEAR(rb.velocity().y, model.v[i], 1e-3) << "step " << i;
  }
}

TEST_F(WorldChunkJumpTest, TheRunsHeroJumpsWithTheModelsForce) {
  start_run();
  frames(30);  // standing on the first chunk
  sc_hero& hero = script<sc_hero>(objects::kHero);
  ASSERT_TRUE(hero.on_ground());
  world.input().queue_key(Key::Space, true);
  frames(1);
  world.input().queue_key(Key::Space, false);
  RigidBody& rb = *object(objects::kHero).get<RigidBody>();
  float peak_v = 0;
  for (int f = 0; f < 4; ++f) {
    frames(1);
    peak_v = std::max(peak_v, rb.velocity().y);
  }
  // One step of the jump force against gravity, less at most one more step of gravity.
  const float first_step = kStep * (kGravity + kJumpForce / rb.mass());
  EXPECT_LE(peak_v, first_step + 1e-3);
  EXPECT_GE(peak_v, first_step + kStep * kGravity - 1e-3);
}

TEST_F(WorldChunkJumpTest, EveryHoleFitsInsideTheJumpAndDoubleJumpAtTheNormalSpeed) {
  const HeroSettings hero = hero_settings();
  ASSERT_FLOAT_EQ(hero.gravity_scale, 1);
  const float speed = -sc_level().speed_bg;  // units per second under the hero
  ASSERT_FLOAT_EQ(speed, 3);

  // Chunks meet at their ends: no hole hides at a seam.
  for (const kit::ChunkShape& shape : kit::chunk_shapes()) {
    float first = 1e9f, last = -1e9f;
    for (const kit::GroundStretch& s : shape.stretches) {
      first = std::min(first, s.top.front().x);
      last = std::max(last, s.top.back().x);
    }
    EXPECT_FLOAT_EQ(first, 0);
    EXPECT_FLOAT_EQ(last, kit::kChunkLength);
  }

  const std::vector<Hole> all = holes();
  ASSERT_FALSE(all.empty());
  for (const Hole& h : all) {
    SCOPED_TRACE("chunk " + std::to_string(h.chunk) + " hole " + std::to_string(h.from) + " to " +
                 std::to_string(h.to));
    const float need = h.to - h.from + hero.foot_width;
    const float rise = std::max(0.0f, h.land - h.take_off);
    // Whenever during the rise the player presses again, the hero clears the hole.
    const std::vector<int> window = double_jump_steps(hero.mass);
    ASSERT_GT(window.size(), 20u);  // about half a second
    for (int at : window)
      EXPECT_GE(speed * time_above(jump_arc(hero.mass, at), rise), need) << "double at step " << at;
  }
}

TEST_F(WorldChunkJumpTest, HolesOfTheGentleChunksFitASingleJump) {
  const HeroSettings hero = hero_settings();
  const float speed = -sc_level().speed_bg;
  const Arc single = jump_arc(hero.mass, -1);
  for (const Hole& h : holes()) {
    if (h.chunk > 4) continue;
    SCOPED_TRACE("chunk " + std::to_string(h.chunk));
    const float rise = std::max(0.0f, h.land - h.take_off);
    EXPECT_GE(speed * time_above(single, rise), h.to - h.from + hero.foot_width);
  }
}

// ---------------------------------------------------------------- in the run

// A run whose drawn chunks after the first are all of one template.
class WorldScriptedJumpTest : public kilat::testing::RunFixture {
 protected:
  void start_with(int template_index) {
    start_run();
    auto& streamer = script<sc_obj_level>(objects::kObjLevel);
    for (std::size_t i = 1; i <= 4; ++i)
      streamer.levelGame[i] = streamer.levelGame.at(static_cast<std::size_t>(template_index));
    frames(1);
    // Hits would stop the floor mid-jump; enemies do not matter here.
    hero().delayKebal = -100000;
  }
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }
  GameObject* first_chunk_named(const std::string& name) {
    for (GameObject* c : object(objects::kObjLevel).children())
      if (c->name() == name) return c;
    return nullptr;
  }
  /// Releases Space in the next frame, where the hero's frame step reads it.
  void tap_jump() {
    world.input().queue_key(Key::Space, true);
    frames(1);
    world.input().queue_key(Key::Space, false);
    frames(1);
  }

  enum class Jumps { None, Double };
  struct Outcome {
    bool dead;
    float lowest;  // the hero's lowest height while over the hole
    bool on_ground_after;
  };
  /// Runs up to the first hole of the first chunk6 (chunk space 6 to 9) and jumps it.
  Outcome run_at_hole(Jumps jumps) {
    start_with(6);
    Obj chunk(first_chunk_named("chunk6"));
    EXPECT_TRUE(chunk.get());
    const float x = hero_object().position().x;
    RigidBody& rb = *hero_object().get<RigidBody>();
    // Take off a little before the edge: the force acts one or two frames after the key.
    for (int f = 0; chunk->position().x + 6 - x > 0.45f; ++f) {
      if (f == 3000 || hero().statHeroMati) {
        ADD_FAILURE() << "the hero never reached the hole";
        return {};
      }
      frames(1);
    }
    EXPECT_TRUE(hero().on_ground());
    if (jumps != Jumps::None) tap_jump();
    bool doubled = jumps != Jumps::Double;
    bool rising = false;  // the first jump's force has acted
    Outcome out{false, hero_object().position().y, false};
    for (int f = 0; chunk->position().x + 9 > x - 1.5f && !hero().statHeroMati; ++f) {
      if (f == 600) {
        ADD_FAILURE() << "the floor stopped over the hole";
        break;
      }
      rising = rising || rb.velocity().y > 1;
      if (!doubled && rising && rb.velocity().y < 0.6f) {
        tap_jump();  // near the top of the first jump, still rising when it is read
        doubled = true;
        continue;
      }
      frames(1);
      if (chunk->position().x + 9 > x)
        out.lowest = std::min(out.lowest, hero_object().position().y);
    }
    frames(30);
    out.dead = hero().statHeroMati;
    out.on_ground_after = hero().on_ground();
    return out;
  }
};

TEST_F(WorldScriptedJumpTest, JumpAndDoubleJumpCarryTheHeroOverAWideHole) {
  const Outcome out = run_at_hole(Jumps::Double);
  EXPECT_FALSE(out.dead);
  EXPECT_TRUE(out.on_ground_after);
  // Never below the surface of the ground on either side.
  EXPECT_GE(out.lowest, kit::kSurface - 0.05f);
  EXPECT_NEAR(hero_object().position().y, kit::kSurface, 0.05f);
}

TEST_F(WorldScriptedJumpTest, WithoutJumpingTheHeroFallsIntoTheHoleAndDies) {
  const Outcome out = run_at_hole(Jumps::None);
  EXPECT_TRUE(out.dead);
  EXPECT_EQ(hero().alasanMati, "jatuh");
}

}  // namespace
