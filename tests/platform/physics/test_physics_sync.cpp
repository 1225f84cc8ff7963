// Objects moved by their transform take their bodies and colliders along before the next step;
// dynamic bodies write their pose back into their objects.
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

using PhysicsSync = PhysicsTest;

TEST_F(PhysicsSync, GroundMovedByItsTransformMovesItsColliderBeforeTheNextStep) {
  GameObject& ground = floor();
  GameObject& crate = object("crate", {0, 0.5f});
  crate.add<BoxCollider>();
  crate.add<RigidBody>();
  physics_steps(30);
  ASSERT_NEAR(crate.position().y, 0.5f, 0.03f);

  // The field is written directly, without a setter, so the next step has to find the change by
  // itself. The crate at y = 0.5 is now inside the floor, which covers y = 0 to 1.
  ground.local_position.y += 1;  // the floor's top is now at y = 1
  physics_steps(1);
  RayHit hit;
  ASSERT_TRUE(world.physics().raycast({5, 3}, {0, -1}, 5, kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-4);
  physics_steps(60);
  // 1.5 is the new top at 1 plus half the crate's height.
  EXPECT_NEAR(crate.position().y, 1.5f, 0.03f) << "pushed up by the floor";
}

// Moves its object by a fixed step every frame, as the level moves its chunks.
class Scroll : public Script {
 public:
  void frame_step() override { object().translate_world({step, 0, 0}); }
  // World units per frame, not per second or per physics step, so the distance covered follows the
  // frame count.
  float step = 0;
};

TEST_F(PhysicsSync, ChildrenOfAScrollingChunkMoveWithIt) {
  GameObject& chunk = world.create_object("chunk");
  chunk.add<Scroll>().step = -0.05f;
  GameObject& ground = object("ground", {0, -0.5f}, &chunk);
  ground.add<BoxCollider>(Vec2{10, 1});
  GameObject& bear = object("bear", {2, 0.5f}, &chunk);  // a dynamic body on the chunk
  bear.add<BoxCollider>();
  bear.add<RigidBody>().set_freeze_rotation(true);
  GameObject& soul = object("soul", {-2, 1}, &chunk);  // a trigger without a body
  soul.add<CircleCollider>(0.2f).set_trigger(true);
  physics_steps(60);  // 72 frames: the chunk moved 3.6 to the left

  const float chunk_x = chunk.position().x;
  // Sixty steps of 0.02 s take 1.2 s, hence 72 frames of 1/60 s. Using the world's own frame count
  // keeps the check right if rounding adds or saves a frame.
  EXPECT_NEAR(chunk_x, -0.05f * static_cast<float>(world.time().frame_count), 1e-3);
  RayHit hit;
  // The ground reaches 5 to each side of the chunk. With chunk_x at -3.6 this ray falls at x =
  // 1.9, where the ground lay before it scrolled, so a collider left behind would be hit.
  EXPECT_FALSE(world.physics().raycast({chunk_x + 5.5f, 3}, {0, -1}, 5, 1u << 0, hit))
      << "beyond the ground's right end, as it is now";
  ASSERT_TRUE(world.physics().raycast({chunk_x + 4.5f, 3}, {0, -1}, 5, 1u << 0, hit));
  EXPECT_EQ(hit.collider->object().name(), "ground");
  EXPECT_NEAR(bear.position().x - chunk_x, 2, 0.06f) << "carried with its chunk";
  EXPECT_NEAR(bear.position().y, 0.5f, 0.03f) << "still standing on the ground";
  EXPECT_EQ(world.physics().overlap_circle(soul.position().xy(), 0.05f, kAllLayers),
            soul.get<Collider>());
}

// Solid ground on a kinematic body, scrolled from far away into a dynamic body: queries see it
// all the way, and it meets and pushes the body as ground always in Box2D would.
TEST_F(PhysicsSync, FarSolidGroundIsSeenByQueriesAndMeetsWhatItComesTo) {
  GameObject& chunk = object("chunk", {30, 0});
  chunk.add<Scroll>().step = -0.1f;
  chunk.add<RigidBody>(RigidBody::BodyType::Kinematic);
  GameObject& ground = object("ground", {30, 0.5f}, &chunk);
  ground.add<BoxCollider>(Vec2{4, 1});
  GameObject& crate = object("crate", {0, 0.5f});
  crate.add<BoxCollider>();
  // Nothing lies beneath the crate, so with gravity on it would fall away before the ground
  // arrives.
  crate.add<RigidBody>().set_gravity_scale(0);
  const auto& seen = *crate.get<ContactRecorder>();
  physics_steps(5);

  RayHit hit;
  const float x = chunk.position().x;
  ASSERT_TRUE(world.physics().raycast({x + 1.5f, 3}, {0, -1}, 5, kAllLayers, hit));
  EXPECT_EQ(hit.collider->object().name(), "ground");
  EXPECT_NEAR(hit.point.y, 1, 1e-4);
  EXPECT_FALSE(world.physics().raycast({x + 2.5f, 3}, {0, -1}, 5, kAllLayers, hit));
  EXPECT_EQ(world.physics().overlap_circle({x - 1.5f, 0.5f}, 0.05f, kAllLayers),
            ground.get<Collider>());
  EXPECT_EQ(seen.count(Kind::CollisionBegin), 0);

  while (chunk.position().x > -10) physics_steps(1);
  EXPECT_EQ(seen.count(Kind::CollisionBegin), 1);
  // With the chunk at -10 or less the ground's left side is at -12 or less, which puts a crate
  // flush against it near -12.5; the bound leaves room for some overlap.
  EXPECT_LT(crate.position().x, -11.4f) << "pushed ahead of the ground's left side";
}

TEST_F(PhysicsSync, QueriesBetweenStepsSeeTheStepsPlacesAndWhatWasAddedSince) {
  GameObject& ground = floor();
  GameObject& post = object("post", {3, 1});
  post.add<BoxCollider>();
  physics_steps(1);
  // The floor is 40 wide, so a shift of 100 keeps its old place (-20 to 20) and its new one (80 to
  // 120) apart, and no query can match both.
  ground.local_position.x += 100;  // moved by its transform: Box2D hears of it at the next step
  post.get<Collider>()->set_enabled(false);
  GameObject& crate = object("crate", {-3, 1});
  auto& box = crate.add<BoxCollider>();
  PhysicsWorld& physics = world.physics();

  EXPECT_EQ(physics.overlap_circle({-3, 1}, 0.1f, kAllLayers), &box) << "added since the step";
  EXPECT_EQ(physics.overlap_circle({3, 1}, 0.1f, kAllLayers), nullptr) << "switched off since";
  // Asked after the two queries above on purpose: taking in the new and the disabled collider must
  // not bring in the floor's changed transform as well.
  EXPECT_EQ(physics.overlap_circle({0, -0.5f}, 0.1f, kAllLayers), ground.get<Collider>())
      << "where the step left it, though something else changed";
  physics_steps(1);
  EXPECT_EQ(physics.overlap_circle({0, -0.5f}, 0.1f, kAllLayers), nullptr);
  EXPECT_EQ(physics.overlap_circle({100, -0.5f}, 0.1f, kAllLayers), ground.get<Collider>());
}

TEST_F(PhysicsSync, ScriptSettingADynamicBodysPositionMovesIt) {
  GameObject& hero = object("hero", {0, 10});
  hero.add<BoxCollider>();
  auto& body = hero.add<RigidBody>();
  body.set_gravity_scale(0);
  body.set_velocity({1, 0});
  physics_steps(10);
  EXPECT_NEAR(hero.position().x, 0.2f, 1e-4);
  // A dynamic body also writes its pose into its object, so the script's place must reach the body
  // first; otherwise the step would put the hero back near x = 0.22.
  hero.set_position({-5, 2, 0});
  physics_steps(1);
  EXPECT_NEAR(hero.position().x, -5 + 0.02f, 1e-4) << "from the new place, velocity kept";
  EXPECT_NEAR(hero.position().y, 2, 1e-4);
  EXPECT_EQ(world.physics().overlap_circle({-5, 2}, 0.1f, kAllLayers), hero.get<Collider>());
}

TEST_F(PhysicsSync, FloorSwitchedOffNoLongerHoldsABody) {
  struct Case {
    const char* name;
    void (*switch_off)(GameObject& floor);
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& f) { f.get<BoxCollider>()->set_enabled(false); }},
      {"object deactivated", [](GameObject& f) { f.set_active(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& ground = s.floor();
    GameObject& crate = s.object("crate", {0, 0.5f});
    crate.add<BoxCollider>();
    crate.add<RigidBody>();
    s.physics_steps(30);
    ASSERT_NEAR(crate.position().y, 0.5f, 0.03f);
    c.switch_off(ground);
    s.physics_steps(30);
    // The floor's underside is at y = -1, so the crate's centre has passed right through the place
    // it filled.
    EXPECT_LT(crate.position().y, -1);
  }
}

TEST_F(PhysicsSync, DeactivatedBodyStopsAndComesBackWhereItsObjectIs) {
  GameObject& hero = object("hero", {0, 10});
  hero.add<BoxCollider>();
  auto& body = hero.add<RigidBody>();
  physics_steps(5);
  hero.set_active(false);
  const float y = hero.position().y;
  physics_steps(20);
  // Compared exactly, because an inactive body must not write to its object at all.
  EXPECT_EQ(hero.position().y, y);
  EXPECT_EQ(world.physics().overlap_circle({0, y}, 0.1f, kAllLayers), nullptr);
  // Moved while inactive, so the body has to start again from here and not from the height where
  // it stopped.
  hero.set_position({3, 4, 0});
  hero.set_active(true);
  physics_steps(1);
  EXPECT_NEAR(hero.position().x, 3, 1e-4);
  EXPECT_LT(hero.position().y, 4);
  EXPECT_LT(body.velocity().y, 0);
}

}  // namespace
}  // namespace kilat::testing
