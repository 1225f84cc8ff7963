// A gathered area answers every ray inside it as the world's own cast does: ground of edges
// with a hole and a slope, a solid box of another layer, a detached trigger on the ground's
// layer and a switched-off collider.
#include <cmath>

#include "platform/physics/physics_layers.h"
#include "platform/physics/ray_area.h"
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

// Checks gathered areas by asking the same question twice, once of the physics world and once of
// the area, and requiring equal answers. The fixture's set-up builds one scene for each test and
// steps physics once before the test body runs. A test then gathers a box of that scene under a
// layer mask, and only afterwards queries the area, because the mask is given when gathering and
// not with each query. The last test instead checks what a gathering leaves out and what a second
// one replaces.
class RayAreaTest : public PhysicsTest {
 protected:
  void SetUp() override {
    GameObject& left = object("left ground", {-6, 0});
    left.set_layer(physics_layers::kGround);
    // Points are relative to the object at x -6, so this ground runs flat from -6 to -3, climbs to
    // height 1 at x -1 and drops there. The right ground starts at x 1, which leaves the hole
    // between them.
    left.add<EdgeCollider>(std::vector<Vec2>{{0, -3}, {0, 0}, {3, 0}, {5, 1}, {5, -3}});
    GameObject& right = object("right ground", {1, 0});
    right.set_layer(physics_layers::kGround);
    right.add<EdgeCollider>(std::vector<Vec2>{{0, -3}, {0, -0.5f}, {4, 1.5f}, {6, 1.5f}});
    GameObject& crate = object("crate", {3, 2.5f});
    crate.set_layer(physics_layers::kEnemy);
    crate.add<BoxCollider>(Vec2{1, 1});
    GameObject& marker = object("marker", {-2.3f, 2});
    marker.set_layer(physics_layers::kGround);
    marker.add<RigidBody>(RigidBody::BodyType::Kinematic);
    marker.add<CircleCollider>(0.4f).set_trigger(true);
    GameObject& off = object("off", {-4, 1});
    off.set_layer(physics_layers::kGround);
    off.add<BoxCollider>(Vec2{1, 0.2f}).set_enabled(false);
    physics_steps(1);
  }
};

// Rays start at height 4 and reach down to -7 at the lowest. The slanted ones drift at most 3.3 to
// the right, from x below 6 to below 9.3, so each ray stays inside the gathered box.
TEST_F(RayAreaTest, RaysInsideTheAreaHitWhatTheWorldsCastHits) {
  struct Case {
    const char* name;
    std::uint32_t mask;
    Vec2 direction;
  };
  const Case cases[] = {
      {"down, the ground only", layer_mask({physics_layers::kGround}), {0, -1}},
      {"down, every layer", kAllLayers, {0, -1}},
      {"slanted, every layer", kAllLayers, {0.3f, -1}},
  };
  PhysicsWorld& physics = world.physics();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RayArea area;
    area.gather(physics, {-8, -8}, {10, 5}, c.mask);
    // Counted so that two casts which both miss everywhere cannot pass by agreeing.
    int hits = 0;
    // Places between the shapes' corners, where no two shapes are equally close.
    for (float x = -7.487f; x < 6; x += 0.05f) {
      RayHit expected;
      RayHit got;
      const bool world_hit = physics.raycast({x, 4}, c.direction, 11, c.mask, expected);
      // A mismatch ends the test here, since the hit fields compared below mean something only
      // when both casts hit.
      ASSERT_EQ(area.raycast({x, 4}, c.direction, 11, got), world_hit) << "at x " << x;
      if (!world_hit) continue;
      ++hits;
      EXPECT_EQ(got.collider, expected.collider) << "at x " << x;
      EXPECT_EQ(got.point.x, expected.point.x) << "at x " << x;
      EXPECT_EQ(got.point.y, expected.point.y) << "at x " << x;
      EXPECT_EQ(got.normal.x, expected.normal.x) << "at x " << x;
      EXPECT_EQ(got.normal.y, expected.normal.y) << "at x " << x;
      EXPECT_EQ(got.fraction, expected.fraction) << "at x " << x;
    }
    EXPECT_GT(hits, 100) << "the sweep crosses the shapes";
  }
}

// Circles over the whole scene, the detached trigger and the switched-off box included, meet
// something exactly where the world's own overlap test says they do.
TEST_F(RayAreaTest, CirclesInsideTheAreaMeetWhatTheWorldsOverlapMeets) {
  PhysicsWorld& physics = world.physics();
  for (const std::uint32_t mask : {layer_mask({physics_layers::kGround}), kAllLayers}) {
    SCOPED_TRACE(mask);
    RayArea area;
    area.gather(physics, {-8, -8}, {10, 5}, mask);
    int met = 0, missed = 0;
    // The widest circle reaches 0.3 past its centre, so x stays between -7.7 and 9.8 and y between
    // -3.2 and 4.8, within the gathered box.
    for (float x = -7.4f; x < 9.5f; x += 0.23f)
      for (float y = -2.9f; y < 4.5f; y += 0.19f)
        for (const float radius : {0.05f, 0.3f}) {
          const bool expected = physics.overlap_circle({x, y}, radius, mask) != nullptr;
          ASSERT_EQ(area.overlaps_circle({x, y}, radius), expected)
              << "at " << x << ", " << y << " radius " << radius;
          ++(expected ? met : missed);
        }
    EXPECT_GT(met, 50) << "the grid crosses the shapes";
    EXPECT_GT(missed, 50) << "and the space between them";
  }
}

TEST_F(RayAreaTest, ColliderSeenOnlyThroughTheAreaItWasGatheredIn) {
  RayArea area;
  // The box ends at x -3, short of the right ground, which starts at x 1.
  area.gather(world.physics(), {-8, -8}, {-3, 5}, kAllLayers);
  RayHit hit;
  EXPECT_TRUE(area.raycast({-4.5f, 4}, {0, -1}, 11, hit));
  EXPECT_EQ(hit.collider->object().name(), "left ground");
  EXPECT_FALSE(area.raycast({4.5f, 4}, {0, -1}, 11, hit)) << "the right ground lies outside";
  area.gather(world.physics(), {-8, -8}, {10, 5}, layer_mask({physics_layers::kEnemy}));
  EXPECT_FALSE(area.raycast({-4.5f, 4}, {0, -1}, 11, hit)) << "a new gathering starts empty";
  ASSERT_TRUE(area.raycast({3, 4}, {0, -1}, 11, hit));
  EXPECT_EQ(hit.collider->object().name(), "crate");
}

}  // namespace
}  // namespace kilat::testing
