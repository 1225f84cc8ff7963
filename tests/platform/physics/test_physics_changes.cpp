// The bridge keeps what it found between steps (each layer's colliders, the bodies by kind, the
// boxes of the last search, the colliders that passed their quick test) and works them out again
// only when something changes: every change below is seen at the next step or query.
#include <optional>

#include "platform/physics/physics_layers.h"
#include "platform/physics/ray_area.h"
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

using PhysicsChanges = PhysicsTest;
using physics_layers::kEnemy;
using physics_layers::kHero;
using physics_layers::kPickup;

// A kinematic body at `at` on `layer` carrying one circle.
GameObject& carrier(PhysicsScene& s, const char* name, Vec2 at, int layer, bool trigger) {
  GameObject& o = s.object(name, at);
  o.set_layer(layer);
  o.add<RigidBody>(RigidBody::BodyType::Kinematic);
  o.add<CircleCollider>(0.3f).set_trigger(trigger);
  return o;
}

// Two overlapping circles that do not meet at first; the change makes them meet.
TEST_F(PhysicsChanges, AColliderThatChangesItsLayerOrItsKindMeetsByItsNewOne) {
  struct Case {
    const char* name;
    int layer;
    bool trigger;
    bool starts_off;
    void (*change)(GameObject& moved);
  };
  const Case cases[] = {
      {"its object's layer", kPickup, true, false, [](GameObject& o) { o.set_layer(kEnemy); }},
      {"solid to trigger", kEnemy, false, false,
       [](GameObject& o) { o.get<Collider>()->set_trigger(true); }},
      {"switched on", kEnemy, true, true,
       [](GameObject& o) { o.get<Collider>()->set_enabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    s.world.physics().set_layers_collide(kPickup, kHero, false);
    GameObject& hero = carrier(s, "hero", {0, 0}, kHero, false);
    GameObject& moved = carrier(s, "moved", {0.2f, 0}, c.layer, c.trigger);
    if (c.starts_off) moved.get<Collider>()->set_enabled(false);
    s.physics_steps(3);
    ASSERT_EQ(PhysicsScene::recorder(hero).count(Kind::TriggerBegin), 0);
    c.change(moved);
    s.physics_steps(1);
    EXPECT_EQ(PhysicsScene::recorder(hero).count(Kind::TriggerBegin), 1);
    EXPECT_EQ(s.world.physics().overlap_circle({0.2f, 0}, 0.05f, layer_mask({kEnemy})),
              moved.get<Collider>());
  }
}

// A collider kept out of Box2D that lies elsewhere after the step, by a change of its shape or
// by its body coming back elsewhere: every query looks for it where it is now, not where the
// step's search left its box.
TEST_F(PhysicsChanges, QueriesSeeAColliderChangedSinceTheStepWhereItIsNow) {
  struct Case {
    const char* name;
    float radius;  // after the change
    void (*change)(GameObject& bat);
  };
  const Case cases[] = {
      {"reshaped", 0.4f,
       [](GameObject& bat) {
         auto& circle = *bat.get<CircleCollider>();
         circle.set_offset({5, 0});
         circle.set_radius(0.4f);
       }},
      {"its body back on elsewhere", 0.3f,
       [](GameObject& bat) {
         bat.get<RigidBody>()->set_enabled(false);
         bat.local_position = {5, 0, 0};
         bat.get<RigidBody>()->set_enabled(true);
       }},
  };
  const std::uint32_t enemies = layer_mask({kEnemy});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& bat = carrier(s, "bat", {0, 0}, kEnemy, true);
    s.physics_steps(2);
    PhysicsWorld& physics = s.world.physics();
    ASSERT_EQ(physics.overlap_circle({0, 0}, 0.05f, enemies), bat.get<Collider>());

    c.change(bat);
    const Vec2 inside{5 + c.radius - 0.05f, 0};
    EXPECT_EQ(physics.overlap_circle(inside, 0.02f, enemies), bat.get<Collider>());
    EXPECT_EQ(physics.overlap_circle({0, 0}, 0.05f, enemies), nullptr);
    RayHit hit;
    ASSERT_TRUE(physics.raycast({5, 3}, {0, -1}, 5, enemies, hit));
    EXPECT_NEAR(hit.point.y, c.radius, 1e-5f);
    RayArea area;
    area.gather(physics, {4, -1}, {6, 1}, enemies);
    EXPECT_TRUE(area.overlaps_circle(inside, 0.02f));
    ASSERT_TRUE(area.raycast({5, 0.9f}, {0, -1}, 1, hit));
    EXPECT_NEAR(hit.point.y, c.radius, 1e-5f);
  }
}

// A body kept out of Box2D that stood still for many steps moves as soon as it has a velocity,
// and stops when it has none.
TEST_F(PhysicsChanges, ABodyStillForLongMovesOnceGivenAVelocity) {
  GameObject& ball = carrier(*this, "ball", {0, 0}, kEnemy, true);
  physics_steps(20);
  ASSERT_EQ(ball.position().x, 0);
  ball.get<RigidBody>()->set_velocity({2, 0});
  physics_steps(50);  // one second
  EXPECT_NEAR(ball.position().x, 2, 1e-4f);
  EXPECT_EQ(world.physics().overlap_circle({2, 0}, 0.05f, kAllLayers), ball.get<Collider>());
  ball.get<RigidBody>()->set_velocity({0, 0});
  physics_steps(10);
  EXPECT_NEAR(ball.position().x, 2, 1e-4f);
}

// A collider on a child of its body's object, built there at an earlier step, follows each change
// of that child's own place, turn and scale, and of the body's scale.
TEST_F(PhysicsChanges, AColliderBelowItsBodyFollowsItsObjectsOwnChanges) {
  struct Case {
    const char* name;
    void (*change)(GameObject& bear, GameObject& touch);
    Vec2 inside;                  // a point the box covers only after the change
    std::optional<Vec2> outside;  // a point it covered only before
  };
  auto move = [](GameObject&, GameObject& t) { t.local_position.x += 3; };
  auto turn = [](GameObject&, GameObject& t) { t.local_rotation.z = 90; };
  auto stretch = [](GameObject&, GameObject& t) { t.local_scale = {3, 1, 1}; };
  auto stretch_body = [](GameObject& b, GameObject&) { b.local_scale = {3, 1, 1}; };
  const Case cases[] = {
      {"moved", move, {3.9f, 0}, Vec2{0.5f, 0}},
      {"turned", turn, {0, 1.9f}, Vec2{1.9f, 0}},
      {"scaled", stretch, {5.5f, 0}, std::nullopt},
      {"its body scaled", stretch_body, {5.5f, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& bear = s.object("bear", {0, 0});
    bear.add<RigidBody>(RigidBody::BodyType::Kinematic);
    GameObject& touch = s.object("touch", {0, 0}, &bear);
    touch.add<BoxCollider>(Vec2{4, 0.4f}).set_trigger(true);
    s.physics_steps(3);
    PhysicsWorld& physics = s.world.physics();
    ASSERT_EQ(physics.overlap_circle({1.9f, 0}, 0.05f, kAllLayers), touch.get<Collider>());
    ASSERT_EQ(physics.overlap_circle(c.inside, 0.05f, kAllLayers), nullptr);
    c.change(bear, touch);
    s.physics_steps(1);
    EXPECT_EQ(physics.overlap_circle(c.inside, 0.05f, kAllLayers), touch.get<Collider>());
    if (c.outside) {
      EXPECT_EQ(physics.overlap_circle(*c.outside, 0.05f, kAllLayers), nullptr);
    }
  }
}

// Solid ground that does not move by itself is handed to Box2D only near a dynamic body: its
// shape may lie far from its body's origin, to either side of a turned body, and is met there.
TEST_F(PhysicsChanges, GroundFarFromItsBodysOriginIsMetWhereItsShapeLies) {
  struct Case {
    const char* name;
    float turn;     // the ground's body, in degrees
    float shape_x;  // where its shape lies in the world
  };
  const Case cases[] = {{"not turned", 0, 6}, {"turned half round", 180, -6}, {"askew", 90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& ground = s.object("ground", {0, 0});
    ground.local_rotation = {0, 0, c.turn};
    ground.add<RigidBody>(RigidBody::BodyType::Kinematic);
    ground.add<BoxCollider>(Vec2{2, 2}, Vec2{6, 0});
    const float top = c.turn == 90 ? 7 : 1;  // turned a quarter, the box sits at (0, 6)
    GameObject& ball = s.object("ball", {c.shape_x, top + 1});
    ball.add<RigidBody>();
    ball.add<CircleCollider>(0.2f);
    s.physics_steps(100);
    EXPECT_NEAR(ball.position().y, top + 0.2f, 0.05f) << "resting on the ground";
    EXPECT_EQ(PhysicsScene::recorder(ball).count(Kind::CollisionBegin), 1);
  }
}

}  // namespace
}  // namespace kilat::testing
