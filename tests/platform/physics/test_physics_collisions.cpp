// Collision begin between solid colliders: both sides, the other's name and tag, the normal
// from the receiver toward the other, once per touching pair.
#include <string>
#include <vector>

#include "platform/physics/physics_layers.h"
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

using PhysicsCollision = PhysicsTest;

struct LandingCase {
  const char* name;
  bool hero_first;  // which collider is older decides the order inside the engine
  bool circle;      // Box2D orders a circle-polygon pair polygon first
};

// The hero drops onto the floor in each mix of shape and creation order. The recorders of both
// objects are then compared, since the order inside the engine must not swap the sides or flip a
// normal.
TEST_F(PhysicsCollision, BothSidesHearOfTheOtherWithNormalsTowardIt) {
  const LandingCase cases[] = {
      {"box on floor", false, false},
      {"box made before the floor", true, false},
      {"circle on floor", false, true},
      {"circle made before the floor", true, true},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& hero = s.object("hero", {0, 2});
    hero.set_tag("hero_body");
    // Called either before or after the floor is made, which is what decides the older collider.
    auto add_shape = [&] {
      if (c.circle) {
        hero.add<CircleCollider>(0.5f);
      } else {
        hero.add<BoxCollider>();
      }
    };
    if (c.hero_first) add_shape();
    GameObject& ground = s.floor();
    if (!c.hero_first) add_shape();
    hero.add<RigidBody>();
    // Two seconds, while the drop of 1.5 units takes about 0.55 s. The rest is spent lying on the
    // floor, where no second begin may come.
    s.physics_steps(100);

    ContactRecorder& hr = PhysicsScene::recorder(hero);
    ContactRecorder& gr = PhysicsScene::recorder(ground);
    ASSERT_EQ(hr.count(Kind::CollisionBegin), 1) << "once while resting";
    ASSERT_EQ(gr.count(Kind::CollisionBegin), 1);
    const RecordedContact& h = *hr.first(Kind::CollisionBegin);
    const RecordedContact& g = *gr.first(Kind::CollisionBegin);
    EXPECT_EQ(h.other_name, "floor");
    EXPECT_EQ(h.other_tag, "tanah");
    EXPECT_EQ(h.own, hero.get<Collider>());
    EXPECT_EQ(h.other, ground.get<Collider>());
    EXPECT_EQ(g.other_name, "hero");
    EXPECT_EQ(g.other_tag, "hero_body");
    EXPECT_EQ(g.own, ground.get<Collider>());
    EXPECT_NEAR(h.normal.x, 0, 1e-4);
    EXPECT_NEAR(h.normal.y, -1, 1e-4) << "from the hero down toward the floor";
    EXPECT_NEAR(g.normal.y, 1, 1e-4);
    EXPECT_NEAR(h.point.y, 0, 0.05f);
    // A box 1 wide may report a point as far out as its corner, 0.5 from the middle, so x is
    // checked only loosely.
    EXPECT_NEAR(h.point.x, 0, 0.51f);
    // Both sides get the same point; only the normal and the roles of own and other are turned
    // round.
    EXPECT_EQ(g.point, h.point);
    EXPECT_EQ(hr.count(Kind::TriggerBegin), 0);

    // At 4 units per second the hop lasts about 2 × 4 / 9.81 = 0.82 s, well within the 100 steps.
    // Once the pair has parted, touching again counts as a new begin.
    hero.get<RigidBody>()->set_velocity({0, 4});  // hop off and land again
    s.physics_steps(100);
    EXPECT_EQ(hr.count(Kind::CollisionBegin), 2);
  }
}

TEST_F(PhysicsCollision, SlidingAcrossEdgeSegmentsBeginsOnce) {
  GameObject& ground = object("ground", {0, 0});
  // Four segments in one collider, with joints at x = -2, 0 and 2. Contacts are counted per pair
  // of colliders, so passing from segment to segment is no new touch.
  ground.add<EdgeCollider>(std::vector<Vec2>{{-10, 0}, {-2, 0}, {0, 0}, {2, 0}, {10, 0}});
  GameObject& hero = object("hero", {-4, 0.6f});
  // Without friction the ground does not slow the circle or set it rolling, so it keeps the speed
  // given below.
  hero.add<CircleCollider>(0.5f).set_friction(0);
  auto& body = hero.add<RigidBody>();
  // Lands first from 0.1 above the ground, so the one begin has already happened when the slide
  // starts.
  physics_steps(20);
  body.set_velocity({4, 0});
  physics_steps(100);  // 8 m: over three joints
  // Starting at -4, it must have passed the last joint at 2 for the count to mean anything.
  EXPECT_GT(hero.position().x, 3);
  EXPECT_NEAR(hero.position().y, 0.5f, 0.05f);
  EXPECT_EQ(recorder(hero).count(Kind::CollisionBegin), 1);
  EXPECT_EQ(recorder(ground).count(Kind::CollisionBegin), 1);
}

TEST_F(PhysicsCollision, LandingAcrossAJointBeginsOnce) {
  GameObject& ground = object("ground", {0, 0});
  ground.add<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {0, 0}, {5, 0}});
  GameObject& crate = object("crate", {0, 1});
  crate.add<BoxCollider>(Vec2{2, 1});  // lands on both segments at once
  crate.add<RigidBody>();
  physics_steps(60);
  EXPECT_NEAR(crate.position().y, 0.5f, 0.03f);
  EXPECT_EQ(recorder(crate).count(Kind::CollisionBegin), 1);
  EXPECT_EQ(recorder(ground).count(Kind::CollisionBegin), 1);
}

TEST_F(PhysicsCollision, LayersThatDoNotCollidePassThrough) {
  struct Case {
    const char* name;
    void (*part)(World& world, GameObject& hero);
  };
  // The first case changes the rule for the pair of layers, the second moves the object to another
  // layer under a rule set beforehand.
  const Case cases[] = {
      {"matrix changed",
       [](World& w, GameObject&) {
         w.physics().set_layers_collide(physics_layers::kHero, physics_layers::kGround, false);
       }},
      {"object moved to a layer kept apart",
       [](World&, GameObject& hero) { hero.set_layer(physics_layers::kEnemy); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    // Set in both cases, but it matters only once the hero moves to this layer.
    s.world.physics().set_layers_collide(physics_layers::kEnemy, physics_layers::kGround, false);
    GameObject& ground = s.floor();
    ground.set_layer(physics_layers::kGround);
    GameObject& hero = s.object("hero", {0, 0.5f});
    hero.set_layer(physics_layers::kHero);
    hero.add<BoxCollider>();
    hero.add<RigidBody>();
    // The hero must first rest on the floor, so the change has to end a contact that already
    // exists.
    s.physics_steps(30);
    ASSERT_NEAR(hero.position().y, 0.5f, 0.03f);
    c.part(s.world, hero);
    s.physics_steps(30);
    // 0.6 s of free fall covers about 1.8 units, from 0.5 down to about -1.3.
    EXPECT_LT(hero.position().y, -1) << "falls through the floor";
  }
}

TEST_F(PhysicsCollision, KinematicBodyMovedByItsTransformPushesAndMeetsDynamicOnes) {
  floor();
  GameObject& crate = object("crate", {0, 0.5f});
  crate.add<BoxCollider>();
  // Keeps the crate upright, so its half width stays 0.5 while it is pushed.
  crate.add<RigidBody>().set_freeze_rotation(true);
  GameObject& wall = object("wall", {-3, 1});
  wall.add<BoxCollider>(Vec2{1, 2});
  wall.add<RigidBody>(RigidBody::BodyType::Kinematic);
  physics_steps(30);  // standing still for a while
  ASSERT_EQ(recorder(wall).count(Kind::CollisionBegin), 0);
  for (int i = 0; i < 60; ++i) {  // 3 m to the right, through where the crate stands
    // Moves 0.05 per step, or 2.5 units per second. The wall's right face starts at -2.5 and the
    // crate's left face is at -0.5, so they meet after about 40 steps.
    wall.translate_world({0.05f, 0, 0});
    physics_steps(1);
  }
  EXPECT_EQ(recorder(wall).count(Kind::CollisionBegin), 1);
  EXPECT_EQ(recorder(crate).events.back().other_name, "wall");
  // The half widths add up to 1, so the centres should stay about that far apart; 0.9 leaves some
  // slack.
  EXPECT_GT(crate.position().x, wall.position().x + 0.9f) << "pushed ahead of the wall";
  EXPECT_GT(crate.position().x, 0.9f);
}

TEST_F(PhysicsCollision, ColliderOnAChildOfABodyStopsItAndReports) {
  GameObject& ground = floor();
  GameObject& hero = object("hero", {0, 4});
  auto& body = hero.add<RigidBody>();
  // The feet sit half a unit to the side of the origin, so a body free to turn would tip over on
  // landing.
  body.set_freeze_rotation(true);
  GameObject& feet = object("feet", {0.5f, 3}, &hero);  // one below the hero's origin
  feet.add<BoxCollider>(Vec2{0.5f, 0.5f});
  physics_steps(150);
  // The feet reach 0.25 below their centre, which lies 1 below the hero, hence 1.25.
  EXPECT_NEAR(hero.position().y, 1.25f, 0.03f) << "resting on its feet";
  EXPECT_NEAR(body.velocity().y, 0, 1e-3);
  ASSERT_EQ(recorder(feet).count(Kind::CollisionBegin), 1);
  EXPECT_EQ(recorder(feet).first(Kind::CollisionBegin)->other_name, "floor");
  EXPECT_EQ(recorder(ground).first(Kind::CollisionBegin)->other_name, "feet");
  EXPECT_TRUE(recorder(hero).events.empty()) << "events go to the collider's object";
}

// Notes its object's name in a shared log on a collision, and destroys its object if told.
class Hit : public Script {
 public:
  // Logs the name before asking for the removal, so the entry is there whether or not the object
  // vanishes.
  void collision_begin(const Contact&) override {
    log->push_back(object().name());
    if (vanish) world().destroy(object());
  }
  // Not owned. It must be set before the first contact and outlive the script, as the handler uses
  // it unchecked.
  std::vector<std::string>* log = nullptr;
  bool vanish = false;
};

TEST_F(PhysicsCollision, HandlersOfBothSidesRunWhenTheFirstDestroysItself) {
  // A shuriken that vanishes on an enemy: the enemy still takes the hit. The shuriken's
  // collider is the older one, so it hears first.
  std::vector<std::string> log;
  GameObject& shuriken = world.create_object("shuriken");
  shuriken.set_position({0, 3, 0});
  auto& vanisher = shuriken.add<Hit>();
  vanisher.log = &log;
  vanisher.vanish = true;
  shuriken.add<CircleCollider>(0.2f);
  shuriken.add<RigidBody>();
  GameObject& enemy = world.create_object("enemy");
  enemy.add<Hit>().log = &log;
  // The enemy has no body, so it stays at the origin and the shuriken falls onto it.
  enemy.add<BoxCollider>();
  physics_steps(60);
  // Compares the whole list, which checks the order and also that each side was called just once.
  EXPECT_EQ(log, (std::vector<std::string>{"shuriken", "enemy"}));
  EXPECT_EQ(world.find("shuriken").get(), nullptr);
}

}  // namespace
}  // namespace kilat::testing
