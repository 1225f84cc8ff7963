// Removing colliders and bodies: where hosted colliders go, the ends the survivors hear and in
// which order, events still queued for a removed collider, and many removals in one frame.
#include <string>
#include <vector>

#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

using PhysicsRemoval = PhysicsTest;

// Notes "<own object> ends <other object>" in a shared log for every trigger end it hears.
class EndLog : public Script {
 public:
  void trigger_end(const Contact& c) override {
    log->push_back(object().name() + " ends " + c.other_name());
  }
  std::vector<std::string>* log = nullptr;
};

// Where the i-th of a row of pickups sits along x.
float row_x(int i) {
  return -18 + 0.6f * static_cast<float>(i);
}

GameObject& pickup(PhysicsScene& s, const std::string& name, Vec2 at) {
  GameObject& o = s.object(name, at);
  o.add<CircleCollider>(0.5f).set_trigger(true);
  return o;
}

TEST_F(PhysicsRemoval, BodyGoingHandsEachOfItsCollidersToTheNextBodyUpOrLeavesThemStatic) {
  // root (kinematic) > carrier (dynamic) > arm > hand, with a collider at each level below root,
  // and a rider with a body of its own under the carrier.
  GameObject& root = object("root", {0, 0});
  auto& root_body = root.add<RigidBody>(RigidBody::BodyType::Kinematic);
  GameObject& carrier = object("carrier", {0, 0}, &root);
  auto& carrier_body = carrier.add<RigidBody>();
  carrier_body.set_gravity_scale(0);
  auto& on_carrier = carrier.add<CircleCollider>(0.2f);
  GameObject& arm = object("arm", {2, 0}, &carrier);
  auto& on_arm = arm.add<CircleCollider>(0.2f);
  auto& dropped = arm.add<BoxCollider>(Vec2{0.2f, 0.2f});
  GameObject& hand = object("hand", {4, 0}, &arm);
  auto& on_hand = hand.add<CircleCollider>(0.2f);
  GameObject& rider = object("rider", {6, 0}, &carrier);
  auto& rider_body = rider.add<RigidBody>(RigidBody::BodyType::Kinematic);
  auto& on_rider = rider.add<CircleCollider>(0.2f);
  for (Collider* c : {static_cast<Collider*>(&on_carrier), static_cast<Collider*>(&on_arm),
                      static_cast<Collider*>(&dropped), static_cast<Collider*>(&on_hand)})
    EXPECT_EQ(c->attached_body(), &carrier_body);
  physics_steps(1);

  // A collider taken out from the middle of the body's set first, then the body itself.
  world.destroy(dropped);
  world.step(1.0f / 60);
  world.destroy(carrier_body);
  world.step(1.0f / 60);
  for (Collider* c : {static_cast<Collider*>(&on_carrier), static_cast<Collider*>(&on_arm),
                      static_cast<Collider*>(&on_hand)})
    EXPECT_EQ(c->attached_body(), &root_body);
  EXPECT_EQ(on_rider.attached_body(), &rider_body) << "a collider of another body stays there";

  root_body.set_velocity({1, 0});
  physics_steps(50);  // 1 s at 1 m/s
  struct Place {
    const char* name;
    Vec2 at;
    Collider* expected;
  };
  const Place places[] = {
      {"carrier", {1, 0}, &on_carrier},
      {"arm", {3, 0}, &on_arm},
      {"hand", {5, 0}, &on_hand},
      {"rider", {7, 0}, &on_rider},
      {"the removed box's old place", {2, 0}, nullptr},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(world.physics().overlap_circle(p.at, 0.05f, kAllLayers), p.expected);
  }

  world.destroy(root_body);
  world.step(1.0f / 60);
  for (Collider* c : {static_cast<Collider*>(&on_carrier), static_cast<Collider*>(&on_arm),
                      static_cast<Collider*>(&on_hand)})
    EXPECT_EQ(c->attached_body(), nullptr);
  // The carrier's set is empty after its removal: a new body there starts its own.
  auto& second = carrier.add<RigidBody>(RigidBody::BodyType::Kinematic);
  for (Collider* c : {static_cast<Collider*>(&on_carrier), static_cast<Collider*>(&on_arm),
                      static_cast<Collider*>(&on_hand)})
    EXPECT_EQ(c->attached_body(), &second);
  world.destroy(on_arm);
  world.step(1.0f / 60);
  world.destroy(second);
  world.step(1.0f / 60);
  EXPECT_EQ(on_carrier.attached_body(), nullptr);
  EXPECT_EQ(on_hand.attached_body(), nullptr);
  EXPECT_EQ(on_rider.attached_body(), &rider_body);
}

TEST_F(PhysicsRemoval, SurvivorsHearTheEndInPairOrderAndQueuedEventsOfTheRemovedAreDropped) {
  // The hero's id falls between the survivors', so it is the lower side of some pairs and the
  // higher of others.
  std::vector<std::string> log;
  GameObject& first = pickup(*this, "first", {-0.4f, 0});
  GameObject& hero = object("hero", {0, 0});
  hero.add<RigidBody>(RigidBody::BodyType::Kinematic);
  hero.add<CircleCollider>(0.5f);
  GameObject& second = pickup(*this, "second", {0.4f, 0});
  GameObject& third = pickup(*this, "third", {0, 0.4f});
  GameObject& far = pickup(*this, "far", {20, 0});
  GameObject& far_body = object("far body", {20, 0.2f});
  far_body.add<RigidBody>(RigidBody::BodyType::Kinematic);
  far_body.add<CircleCollider>(0.5f);
  GameObject& far_body2 = object("far body 2", {20, -0.2f});
  far_body2.add<RigidBody>(RigidBody::BodyType::Kinematic);
  far_body2.add<CircleCollider>(0.5f);
  for (GameObject* o : {&first, &hero, &second, &third, &far, &far_body, &far_body2})
    o->add<EndLog>().log = &log;
  physics_steps(2);
  ASSERT_EQ(recorder(hero).count(Kind::TriggerBegin), 3);
  ASSERT_EQ(recorder(far).count(Kind::TriggerBegin), 2);

  // One step queued but not yet delivered when the hero goes, as between a step and delivery.
  world.time().time_scale = 0;
  world.physics().step(1.0f / 50);
  const std::size_t heard_by_second = recorder(second).events.size();
  world.destroy(hero);
  world.step(1.0f / 60);
  EXPECT_EQ(log,
            (std::vector<std::string>{"first ends hero", "second ends hero", "third ends hero"}));
  world.physics().deliver_contacts();
  EXPECT_EQ(recorder(second).events.size(), heard_by_second + 1) << "only the end";
  EXPECT_EQ(recorder(far).events.back().kind, Kind::TriggerContinue)
      << "events of other pairs still arrive";

  // Two of the far group go in one frame with events queued: the body, then the pickup it
  // overlapped, which must still end its overlap with the second body.
  world.physics().step(1.0f / 50);
  const std::size_t heard_by_second_body = recorder(far_body2).events.size();
  log.clear();
  world.destroy(far_body);
  world.destroy(far);
  world.step(1.0f / 60);
  EXPECT_EQ(log, std::vector<std::string>{"far body 2 ends far"})
      << "the pickup, going too, hears nothing of the first end";
  world.physics().deliver_contacts();
  ASSERT_EQ(recorder(far_body2).events.size(), heard_by_second_body + 1);
  EXPECT_EQ(recorder(far_body2).events.back().kind, Kind::TriggerEnd);
  world.time().time_scale = 1;
  physics_steps(2);
  EXPECT_EQ(recorder(far_body2).events.size(), heard_by_second_body + 1) << "nothing after the end";
}

TEST_F(PhysicsRemoval, ManyRemovalsInOneFrameEachEndOnceAndQueriesNeverSeeTheRemoved) {
  GameObject& hero = object("hero", {0, 0});
  hero.add<RigidBody>(RigidBody::BodyType::Kinematic);
  hero.add<BoxCollider>(Vec2{40, 2});
  std::vector<std::string> log;
  hero.add<EndLog>().log = &log;
  constexpr int kPickups = 60;
  std::vector<GameObject*> pickups;
  for (int i = 0; i < kPickups; ++i)
    pickups.push_back(&pickup(*this, "p" + std::to_string(i), {row_x(i), 1.2f}));
  physics_steps(2);
  ASSERT_EQ(recorder(hero).count(Kind::TriggerBegin), kPickups);

  // Every other one goes in one frame without a physics step, so the next sync is still to come.
  world.time().time_scale = 0;
  std::vector<std::string> expected;
  for (int i = 0; i < kPickups; i += 2) {
    world.destroy(*pickups[static_cast<std::size_t>(i)]);
    expected.push_back("hero ends p" + std::to_string(i));
  }
  world.step(1.0f / 60);
  EXPECT_EQ(log, expected);
  for (int i = 0; i < kPickups; ++i) {
    SCOPED_TRACE(i);
    const Vec2 at{row_x(i), 1.5f};  // inside the pickup, above the hero
    Collider* found = world.physics().overlap_circle(at, 0.01f, kAllLayers);
    RayHit hit;  // down to just above the hero
    const bool cast = world.physics().raycast({at.x, 5}, {0, -1}, 3.7f, kAllLayers, hit);
    if (i % 2 == 0) {
      EXPECT_EQ(found, nullptr);
      EXPECT_FALSE(cast);
    } else {
      EXPECT_EQ(found, pickups[static_cast<std::size_t>(i)]->get<CircleCollider>());
      ASSERT_TRUE(cast);
      EXPECT_EQ(hit.collider, found);
    }
  }

  world.time().time_scale = 1;
  log.clear();
  const int begins = recorder(hero).count(Kind::TriggerBegin);
  physics_steps(1);
  EXPECT_EQ(recorder(hero).count(Kind::TriggerBegin), begins);
  EXPECT_TRUE(log.empty()) << "no second end for the removed";
  for (int i = 1; i < kPickups; i += 2) world.destroy(*pickups[static_cast<std::size_t>(i)]);
  physics_steps(1);
  EXPECT_EQ(log.size(), static_cast<std::size_t>(kPickups / 2));
  GameObject& late = pickup(*this, "late", {0, 1.2f});
  physics_steps(1);
  EXPECT_EQ(recorder(late).count(Kind::TriggerBegin), 1);
  EXPECT_EQ(recorder(hero).events.back().other_name, "late");
}

TEST_F(PhysicsRemoval, ABodyAndOneOfTheFloorsUnderItGoingInOneFrameLeaveTheOtherFloorWhole) {
  GameObject& left = object("left", {-1, -0.5f});
  left.add<BoxCollider>(Vec2{2, 1});
  GameObject& right = object("right", {1, -0.5f});
  right.add<BoxCollider>(Vec2{2, 1});
  GameObject& hero = object("hero", {0, 0.6f});
  hero.add<RigidBody>().set_freeze_rotation(true);
  hero.add<BoxCollider>(Vec2{1, 1});
  physics_steps(30);
  ASSERT_EQ(recorder(hero).count(Kind::CollisionBegin), 2) << "rests across both";
  world.destroy(left);
  world.destroy(hero);
  physics_steps(2);
  GameObject& box = object("box", {1, 1.5f});
  box.add<RigidBody>();
  box.add<BoxCollider>(Vec2{0.5f, 0.5f});
  physics_steps(40);
  EXPECT_EQ(recorder(box).count(Kind::CollisionBegin), 1);
  ASSERT_EQ(recorder(right).count(Kind::CollisionBegin), 2);
  EXPECT_EQ(recorder(right).events.back().other_name, "box");
}

}  // namespace
}  // namespace kilat::testing
