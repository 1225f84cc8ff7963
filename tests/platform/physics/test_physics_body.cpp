// Rigid bodies: forces, default settings, removal and replacement, and where colliders go when
// their body does.
#include <cmath>

#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

// Expected velocities and distances below assume this fixed step of 0.02 s, so 50 steps make one
// second.
constexpr float kStep = 0.02f;
// A positive magnitude. Gravity pulls toward negative y, so expectations subtract it.
constexpr float kG = 9.81f;

class PhysicsBody : public PhysicsTest {};

struct ForceCase {
  const char* name;
  float mass;
  float gravity_scale;
  bool on_floor;
  Vec2 force;
  Vec2 gain;  // velocity change in the step after the force, gravity's share included
};

// Velocity is compared at four moments: before the force, right after the call, after one step and
// after a second one. Each case builds its own scene, so nothing carries over from the case
// before.
TEST_F(PhysicsBody, ForceActsDuringTheNextStepOnlyAsForceTimesStepOverMass) {
  // The gain is force over mass, less gravity, times the step. For mass 2, 300 / 2 = 150, less
  // 9.81 is 140.19, times 0.02 gives 2.8038. The weightless case has 50 / 0.5 = 100, hence 2
  // sideways.
  const ForceCase cases[] = {
      {"jump, mass 1", 1, 1, true, {0, 300}, {0, kStep * (300 - kG)}},
      {"jump, mass 2", 2, 1, true, {0, 300}, {0, kStep * (150 - kG)}},
      {"sideways, weightless", 0.5f, 0, false, {50, 0}, {kStep * 100, 0}},
      {"holds against gravity, mass 1", 1, 1, false, {0, kG}, {0, 0}},
      {"holds against gravity, mass 4", 4, 1, false, {0, 4 * kG}, {0, 0}},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    if (c.on_floor) s.floor();
    GameObject& hero = s.object("hero", {0, 0.5f});
    hero.add<BoxCollider>();
    auto& body = hero.add<RigidBody>();
    body.set_mass(c.mass);
    body.set_gravity_scale(c.gravity_scale);
    // In the air one step is enough, but it already gives a body with gravity a fall of 0.1962.
    // That is why the gains are added to the velocity read here and not to zero.
    s.physics_steps(c.on_floor ? 40 : 1);  // settle on the floor
    const Vec2 before = body.velocity();
    if (c.on_floor) {
      EXPECT_NEAR(before.y, 0, 1e-3);
    }

    body.add_force(c.force);
    EXPECT_EQ(body.velocity(), before) << "a force waits for the physics step";
    s.physics_steps(1);
    // One step's worth of gravity: 0.1962 at scale 1, and 0 for the weightless case.
    const float fall = kStep * kG * c.gravity_scale;
    const Vec2 after = body.velocity();
    EXPECT_NEAR(after.x, before.x + c.gain.x, 1e-4);
    EXPECT_NEAR(after.y, before.y + c.gain.y, 1e-4);

    s.physics_steps(1);  // the force is spent: only gravity acts now
    EXPECT_NEAR(body.velocity().x, after.x, 1e-4);
    // For the jump at mass 1 the velocity goes from 5.8038 to 5.6076. A force that stayed on would
    // raise it again.
    EXPECT_NEAR(body.velocity().y, after.y - fall, 1e-4);
  }
}

TEST_F(PhysicsBody, ReplacedBodyHasDefaultSettings) {
  GameObject& hero = object("hero", {0, 5});
  auto& box = hero.add<BoxCollider>();
  auto& old_body = hero.add<RigidBody>();
  // Each setting here differs from the default checked on the new body, so a value carried over
  // would show.
  old_body.set_mass(3);
  old_body.set_gravity_scale(0);
  old_body.set_linear_drag(2);
  old_body.set_angular_drag(2);
  old_body.set_freeze_rotation(true);
  old_body.set_body_type(RigidBody::BodyType::Kinematic);
  old_body.set_velocity({1, 0});
  physics_steps(2);

  world.destroy(old_body);
  EXPECT_EQ(hero.try_get<RigidBody>(), nullptr) << "a body marked for removal is not found";
  EXPECT_EQ(box.attached_body(), &old_body) << "it still acts until the end of the frame";
  // Finishing a frame completes the removal. Only then does the collider lose its pointer to the
  // old body.
  world.step(1.0f / 60);
  EXPECT_EQ(box.attached_body(), nullptr);

  auto& body = hero.add<RigidBody>();
  // The collider is attached by the add itself, with no step in between.
  EXPECT_EQ(box.attached_body(), &body);
  EXPECT_EQ(body.body_type(), RigidBody::BodyType::Dynamic);
  EXPECT_EQ(body.mass(), 1);
  EXPECT_EQ(body.gravity_scale(), 1);
  EXPECT_EQ(body.linear_drag(), 0);
  EXPECT_EQ(body.angular_drag(), 0);
  EXPECT_FALSE(body.freeze_rotation());
  EXPECT_EQ(body.velocity(), Vec2{});
  // Read just before the step, so the check below measures that one step alone.
  const float y = hero.position().y;
  physics_steps(1);
  EXPECT_NEAR(body.velocity().y, -kStep * kG, 1e-5) << "falls freely, undamped";
  EXPECT_NEAR(body.velocity().x, 0, 1e-6);
  // The velocity is updated before the position, so even the first step from rest moves the
  // object, by 0.02 × 0.1962 = 0.003924.
  EXPECT_NEAR(hero.position().y, y - kStep * kStep * kG, 1e-5);
  body.add_force({0, 100});
  physics_steps(1);
  // Starts from -0.1962 and gains 0.02 × (100 - 9.81) = 1.8038, about 1.6076 in all. The old mass
  // of 3 would give only about 0.27.
  EXPECT_NEAR(body.velocity().y, -kStep * kG + kStep * (100 - kG), 1e-4) << "mass 1";
}

TEST_F(PhysicsBody, BodyReplacedWithinOneFrameTakesTheColliders) {
  floor();
  GameObject& hero = object("hero", {0, 3});
  auto& box = hero.add<BoxCollider>();
  auto& old_body = hero.add<RigidBody>();
  // Without gravity and at 5 units per second, the old body would push the object sideways and
  // keep it from falling, so its influence would show on both axes.
  old_body.set_gravity_scale(0);
  old_body.set_velocity({5, 0});
  // Filled in by the hook, so it may be used only after the step that runs it.
  RigidBody* body = nullptr;
  // Replaced inside a physics step: the old body, still there for that step, must not move
  // the object any more.
  world.create_object("hook").add<InPhysicsStep>().action = [&] {
    world.destroy(old_body);
    // Added while the old body is only marked for removal. Both the lookup and the collider must
    // already give the new one.
    body = &hero.add<RigidBody>();
    EXPECT_EQ(hero.try_get<RigidBody>(), body);
    EXPECT_EQ(box.attached_body(), body);
  };
  physics_steps(1);
  // Read after the step that swaps the bodies. The 60 steps that follow last 1.2 s, in which the
  // old velocity would carry the object 6 units, while the fall of 2.5 units needs about 0.7 s.
  const float x = hero.position().x;
  physics_steps(60);
  EXPECT_EQ(box.attached_body(), body);
  EXPECT_NEAR(hero.position().x, x, 1e-4);
  EXPECT_NEAR(hero.position().y, 0.5f, 0.03f) << "the new body falls and lands on the floor";
}

TEST_F(PhysicsBody, BodyMarkedForRemovalNoLongerMovesItsObject) {
  GameObject& hero = object("hero", {0, 3});
  auto& box = hero.add<BoxCollider>();
  auto& body = hero.add<RigidBody>();
  // Lets the body build up a fall of about 0.98 units per second, so one more step of its motion
  // would be plain to see.
  physics_steps(5);
  world.create_object("hook").add<InPhysicsStep>().action = [&] { world.destroy(body); };
  // Read before the step in which the hook marks the body, so that very step must leave the object
  // where it was.
  const Vec3 before = hero.position();
  physics_steps(1);
  EXPECT_EQ(hero.position(), before) << "hangs at its height, as without a body";
  physics_steps(5);
  EXPECT_EQ(hero.position(), before);
  EXPECT_EQ(box.attached_body(), nullptr);
}

TEST_F(PhysicsBody, CollidersFallBackToTheNextBodyUpTheChainThenBecomeStatic) {
  GameObject& parent = object("parent", {0, 0});
  auto& parent_body = parent.add<RigidBody>(RigidBody::BodyType::Kinematic);
  GameObject& child = object("child", {2, 0}, &parent);
  auto& child_body = child.add<RigidBody>();
  child_body.set_gravity_scale(0);
  auto& circle = child.add<CircleCollider>(0.25f);
  EXPECT_EQ(circle.attached_body(), &child_body);

  // Removing the lower body first leaves the parent's as the nearest one up the chain. The
  // parent's body goes later, when none is left to take the collider.
  world.destroy(child_body);
  world.step(1.0f / 60);
  EXPECT_EQ(circle.attached_body(), &parent_body);
  parent_body.set_velocity({1, 0});
  physics_steps(50);  // 1 s at 1 m/s
  EXPECT_NEAR(parent.position().x, 1, 1e-3);
  EXPECT_NEAR(child.position().x, 3, 1e-3);
  EXPECT_EQ(world.physics().overlap_circle({3, 0}, 0.1f, kAllLayers), &circle)
      << "the collider rides on the parent's body";
  EXPECT_EQ(world.physics().overlap_circle({2, 0}, 0.1f, kAllLayers), nullptr);

  world.destroy(parent_body);
  world.step(1.0f / 60);
  EXPECT_EQ(circle.attached_body(), nullptr);
  physics_steps(10);
  EXPECT_NEAR(child.position().x, 3, 1e-3) << "static now: nothing moves it";
  EXPECT_EQ(world.physics().overlap_circle({3, 0}, 0.1f, kAllLayers), &circle);
}

TEST_F(PhysicsBody, BodyAddedAboveExistingCollidersTakesThem) {
  GameObject& parent = object("parent", {0, 4});
  GameObject& child = object("child", {1, 0}, &parent);
  auto& box = child.add<BoxCollider>();
  // A step without a body comes first, so the body added next has to take over a collider that
  // already took part in physics.
  physics_steps(1);
  EXPECT_EQ(box.attached_body(), nullptr);
  auto& body = parent.add<RigidBody>();
  EXPECT_EQ(box.attached_body(), &body);
  physics_steps(10);
  EXPECT_LT(parent.position().y, 4) << "the body falls";
  EXPECT_NEAR(child.position().x, 1, 1e-5);
  EXPECT_EQ(world.physics().overlap_circle(child.position().xy(), 0.1f, kAllLayers), &box);
}

struct TipCase {
  const char* name;
  bool freeze;
};

// A trigger-only kinematic body keeps its pose outside Box2D; turning solid hands it over.
TEST_F(PhysicsBody, KinematicBodyKeepsItsPlaceWhileItTurnsSolidAndBackToATrigger) {
  GameObject& mover = object("mover", {0, 0});
  auto& body = mover.add<RigidBody>(RigidBody::BodyType::Kinematic);
  auto& shape = mover.add<BoxCollider>(Vec2{1, 1});
  body.set_velocity({1, 0});
  PhysicsWorld& physics = world.physics();
  // The expected centre, built up beside the real one. Each pass adds 1 + 5 + 0.02 = 6.02, and an
  // error in one pass would carry into the next.
  float x = 0;
  for (const bool trigger : {true, false, true, false}) {
    SCOPED_TRACE(trigger ? "a trigger" : "solid");
    shape.set_trigger(trigger);
    physics_steps(50);  // a second at 1 unit per second
    x += 1;
    mover.local_position.x += 5;  // and a jump by its transform
    x += 5;
    physics_steps(1);
    // The velocity still acts in the step that takes in the jump, so 0.02 comes on top of the 5.
    x += 0.02f;
    EXPECT_NEAR(mover.position().x, x, 1e-3);
    RayHit hit;
    ASSERT_TRUE(physics.raycast({x, 3}, {0, -1}, 5, kAllLayers, hit));
    EXPECT_EQ(hit.collider, &shape);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4);
    // The box reaches half a unit to each side, so this ray passes half a unit beyond its left
    // face.
    EXPECT_FALSE(physics.raycast({x - 1, 3}, {0, -1}, 5, kAllLayers, hit)) << "nothing left behind";
    EXPECT_EQ(physics.overlap_circle({x + 0.4f, 0}, 0.05f, kAllLayers), &shape);
  }
}

TEST_F(PhysicsBody, DynamicRotationIsWrittenBackUnlessFrozen) {
  for (const TipCase& c : {TipCase{"free", false}, TipCase{"frozen", true}}) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    s.floor();
    // Turned by 30 degrees, the unit box reaches 0.683 below its centre, so its lowest corner
    // starts about 0.32 above the floor.
    GameObject& box = s.object("box", {0, 1});
    box.local_rotation.z = 30;
    box.add<BoxCollider>();
    auto& body = box.add<RigidBody>();
    body.set_freeze_rotation(c.freeze);
    s.physics_steps(120);
    if (c.freeze) {
      // Compared exactly: a frozen body must leave the angle as it was set, without rounding from
      // a write-back.
      EXPECT_EQ(box.rotation().z, 30);
    } else {
      // A box landing on a corner tips over onto a face: a multiple of 90 degrees.
      const float turned = std::fmod(std::abs(box.rotation().z), 90.0f);
      // Resting on a face may leave a remainder just above 0 or just below 90, such as 89.8, so
      // both ends count.
      EXPECT_TRUE(turned < 1 || turned > 89) << box.rotation().z;
    }
  }
}

}  // namespace
}  // namespace kilat::testing
