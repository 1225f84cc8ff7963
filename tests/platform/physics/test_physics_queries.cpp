// Queries: rays with their hit normals, circle overlaps, both filtered by layer masks; and
// colliders that take their object's world scale.
#include <cmath>
#include <functional>

#include "platform/physics/physics_layers.h"
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

using PhysicsQuery = PhysicsTest;

// Each builder shapes an object that already has its layer. The point and normal are what a ray
// straight down at x = 1 should find.
struct RayCase {
  const char* name;
  std::function<void(GameObject& ground)> build;
  Vec2 point;
  Vec2 normal;
};

TEST_F(PhysicsQuery, DownwardRayGivesThePointAndTheSurfaceNormal) {
  // The top face of a box turned by 20 degrees has the normal (-sin 20, cos 20), about (-0.342,
  // 0.940).
  const float s20 = std::sin(deg_to_rad(20)), c20 = std::cos(deg_to_rad(20));
  // The slope climbs 1 for every 2 across, so its normal points along (-1, 2). Divided by its
  // length, the square root of 5, that is about (-0.447, 0.894).
  const float slope = 1 / std::sqrt(5.0f);  // the normal of a rise of 1 in 2
  const RayCase cases[] = {
      {"flat box",
       [](GameObject& g) {
         g.add<BoxCollider>(Vec2{10, 2});
       },
       {1, 1},
       {0, 1}},
      {"flat edge",
       [](GameObject& g) {
         g.add<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {5, 0}});
       },
       {1, 0},
       {0, 1}},
      {"slope edge",
       [](GameObject& g) {
         g.add<EdgeCollider>(std::vector<Vec2>{{-4, -2}, {4, 2}});
       },
       {1, 0.5f},
       {-slope, 2 * slope}},
      {"turned box",
       [](GameObject& g) {
         // The top face lies 1 from the centre along its normal, which is 1 / cos 20 = 1.064
         // straight up. At x = 1 the tilt adds tan 20 = 0.364, so the ray hits at about 1.428.
         g.local_rotation.z = 20;
         g.add<BoxCollider>(Vec2{10, 2});
       },
       {1, std::tan(deg_to_rad(20)) + 1 / c20},
       {-s20, c20}},
      {"box under a scaled parent",
       [](GameObject& g) {
         // The scale applies to the offset as well as the size: (0.5 + 1) × 3 = 4.5.
         g.local_scale = {1, 3, 1};
         g.add<BoxCollider>(Vec2{10, 2}, Vec2{0, 0.5f});
       },
       {1, 4.5f},
       {0, 1}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& ground = s.object("ground", {0, 0});
    ground.set_layer(physics_layers::kGround);
    c.build(ground);
    RayHit hit;
    ASSERT_TRUE(
        s.world.physics().raycast({1, 8}, {0, -1}, 10, layer_mask({physics_layers::kGround}), hit));
    EXPECT_EQ(hit.collider, ground.get<Collider>());
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4);
    EXPECT_NEAR(hit.distance, 8 - c.point.y, 1e-4);
    // The fraction is the distance over the ray's length of 10. For the flat box the ray travels 8
    // - 1 = 7, so it is 0.7.
    EXPECT_NEAR(hit.fraction, (8 - c.point.y) / 10, 1e-5);
  }
}

TEST_F(PhysicsQuery, RayTakesTheClosestColliderInTheMask) {
  GameObject& low = object("low", {0, 0});
  low.set_layer(physics_layers::kGround);
  low.add<BoxCollider>(Vec2{4, 1});
  GameObject& high = object("high", {0, 2});
  high.set_layer(physics_layers::kEnemy);
  high.add<BoxCollider>(Vec2{4, 1});
  GameObject& soul = object("soul", {0, 4});
  soul.set_layer(physics_layers::kPickup);
  soul.add<CircleCollider>(0.5f).set_trigger(true);
  PhysicsWorld& physics = world.physics();
  RayHit hit;

  // The direction is 2 long on purpose of the call: it need not be a unit vector.
  ASSERT_TRUE(physics.raycast({0, 6}, {0, -2}, 10, kAllLayers, hit));
  EXPECT_EQ(hit.collider->object().name(), "soul") << "triggers count";
  // The ray passes through the soul and the high box, which the mask leaves out, and stops at the
  // low box's top at 0.5.
  ASSERT_TRUE(physics.raycast({0, 6}, {0, -1}, 10, layer_mask({physics_layers::kGround}), hit));
  EXPECT_EQ(hit.collider->object().name(), "low");
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4);
  ASSERT_TRUE(physics.raycast({0, 6}, {0, -1}, 10,
                              layer_mask({physics_layers::kGround, physics_layers::kEnemy}), hit));
  EXPECT_EQ(hit.collider->object().name(), "high");

  // Cleared so that the last check can tell whether any of the misses wrote to it.
  hit = RayHit{};
  // From y = 6 a reach of 3 ends at y = 3, while the low box begins at 0.5.
  EXPECT_FALSE(physics.raycast({0, 6}, {0, -1}, 3, layer_mask({physics_layers::kGround}), hit))
      << "out of reach";
  EXPECT_FALSE(physics.raycast({0, 6}, {0, -1}, 10, layer_mask({physics_layers::kHero}), hit));
  EXPECT_FALSE(physics.raycast({0, 6}, {0, 0}, 10, kAllLayers, hit)) << "no direction";
  EXPECT_EQ(hit.collider, nullptr) << "a miss leaves the hit alone";
}

TEST_F(PhysicsQuery, OverlapCircleFollowsTheMaskAndTestsTheExactShape) {
  GameObject& ground = object("ground", {0, 0});
  ground.set_layer(physics_layers::kGround);
  auto& box = ground.add<BoxCollider>();
  GameObject& soul = object("soul", {0, 0});
  soul.set_layer(physics_layers::kPickup);
  auto& circle = soul.add<CircleCollider>(0.2f);
  circle.set_trigger(true);
  PhysicsWorld& physics = world.physics();

  EXPECT_EQ(physics.overlap_circle({0, 0.6f}, 0.2f, layer_mask({physics_layers::kGround})), &box);
  EXPECT_EQ(physics.overlap_circle({0, 0}, 0.1f, layer_mask({physics_layers::kPickup})), &circle);
  // The point lies inside both shapes, so only their age decides.
  EXPECT_EQ(physics.overlap_circle({0, 0}, 0.1f, kAllLayers), &box) << "the older one";
  EXPECT_EQ(physics.overlap_circle({0, 0}, 1, layer_mask({physics_layers::kHero})), nullptr);
  // The circle ends at 0.8 - 0.2 = 0.6, above the box's top at 0.5.
  EXPECT_EQ(physics.overlap_circle({0, 0.8f}, 0.2f, layer_mask({physics_layers::kGround})),
            nullptr);
  // The boxes around circle and square meet at the corner; the shapes do not.
  EXPECT_EQ(physics.overlap_circle({0.9f, 0.9f}, 0.5f, kAllLayers), nullptr);
  // From the box's corner at (0.5, 0.5) this centre is about 0.424 away, within the radius of 0.5.
  // The centre at 0.9 above is about 0.566 away.
  EXPECT_EQ(physics.overlap_circle({0.8f, 0.8f}, 0.5f, kAllLayers), &box);

  box.set_enabled(false);
  EXPECT_EQ(physics.overlap_circle({0, 0.6f}, 0.2f, kAllLayers), nullptr);
  // Switched on again so that the last check depends on the removal alone.
  box.set_enabled(true);
  // No step follows, so the query itself has to skip a collider that is marked but still there.
  world.destroy(box);
  EXPECT_EQ(physics.overlap_circle({0, 0.6f}, 0.2f, kAllLayers), nullptr) << "marked for removal";
}

// Sets its object's scale when it starts, as the shuriken does with its upgrade level.
class GrowOnStart : public Script {
 public:
  void start() override { object().local_scale = {3, 3, 1}; }
};

TEST_F(PhysicsQuery, CollidersTakeTheWorldScaleAndFollowItsChanges) {
  GameObject& shuriken = object("shuriken", {0, 0});
  shuriken.add<CircleCollider>(0.5f);
  shuriken.add<RigidBody>(RigidBody::BodyType::Kinematic);
  PhysicsWorld& physics = world.physics();
  // The script is not there yet, so the circle still has its radius of 0.5 and ends well short of
  // 1.2.
  EXPECT_EQ(physics.overlap_circle({1.2f, 0}, 0.05f, kAllLayers), nullptr);
  shuriken.add<GrowOnStart>();
  // The step lets the script start, and the scale of 3 makes the radius 1.5.
  physics_steps(1);
  EXPECT_NE(physics.overlap_circle({1.2f, 0}, 0.05f, kAllLayers), nullptr);

  GameObject& parent = world.create_object("parent");
  parent.local_scale = {2, 2, 1};
  // Placed at 10 in the world, which is 5 in the parent's own units since the parent is already
  // scaled by 2.
  GameObject& child = object("child", {10, 0}, &parent);
  child.add<BoxCollider>(Vec2{1, 1}, Vec2{1, 0});  // centre at 10 + 2 × 1
  // The box is 2 wide in the world and spans 11 to 13, so the two probes lie just inside and just
  // outside its right side.
  EXPECT_NE(physics.overlap_circle({12.9f, 0}, 0.05f, kAllLayers), nullptr);
  EXPECT_EQ(physics.overlap_circle({13.1f, 0}, 0.05f, kAllLayers), nullptr);
  parent.local_scale = {-2, 2, 1};  // mirrored: the offset flips
  physics_steps(1);
  EXPECT_EQ(child.position().x, -10);
  // The child now stands at 5 × -2 = -10 and the offset adds -2, so the box spans -13 to -11.
  // Without the flip its centre would be at -8.
  EXPECT_NE(physics.overlap_circle({-12.9f, 0}, 0.05f, kAllLayers), nullptr);
  EXPECT_EQ(physics.overlap_circle({-10.0f, 0}, 0.05f, kAllLayers), nullptr);
}

}  // namespace
}  // namespace kilat::testing
