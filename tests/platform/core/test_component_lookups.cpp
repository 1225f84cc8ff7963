// Typed lookups remember their answer per type; every change of an object's components must
// change the answer at once. Contact events reach only the scripts that answer them, also
// scripts added or removed while an overlap goes on.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/test_physics_support.h"
#include "support/log_capture.h"

namespace kilat::testing {
namespace {

TEST(ComponentLookup, AnswersFollowEveryChangeOfTheComponents) {
  World world;
  GameObject& o = world.create_object("o");
  EXPECT_EQ(o.try_get<Collider>(), nullptr);  // a miss is remembered too, until a change
  auto& box = o.add<BoxCollider>();
  EXPECT_EQ(o.try_get<Collider>(), &box);
  EXPECT_EQ(o.try_get<CircleCollider>(), nullptr);
  auto& circle = o.add<CircleCollider>();
  EXPECT_EQ(o.try_get<Collider>(), &box);  // the first of the type, by base class too
  EXPECT_EQ(o.try_get<CircleCollider>(), &circle);
  for (int round = 0; round < 3; ++round) {  // asked in turns, each type keeps its own answer
    EXPECT_EQ(o.try_get<BoxCollider>(), &box);
    EXPECT_EQ(o.try_get<CircleCollider>(), &circle);
    EXPECT_EQ(o.try_get<Collider>(), &box);
  }

  world.destroy(box);  // marked: skipped at once, though it exists until the end of the frame
  EXPECT_EQ(o.try_get<Collider>(), &circle);
  EXPECT_EQ(o.existing<BoxCollider>(), &box);
  world.step(kFrame);
  EXPECT_EQ(o.try_get<BoxCollider>(), nullptr);
  EXPECT_EQ(o.get<Collider>(), &circle);

  world.destroy(circle);
  world.step(kFrame);
  EXPECT_EQ(o.try_get<Collider>(), nullptr);
  EXPECT_THROW((void)o.get<Collider>(), LookupError);
  auto& again = o.add<BoxCollider>();
  EXPECT_EQ(o.get<Collider>(), &again);
}

class BeginOnly : public Script {
 public:
  void trigger_begin(const Contact&) override { ++begins; }
  int begins = 0;
};

using ContactDelivery = PhysicsTest;

TEST_F(ContactDelivery, ReachesTheScriptsThatAnswerAsTheyComeAndGo) {
  GameObject& zone = world.create_object("zone");
  zone.add<BoxCollider>(Vec2{2, 2}).set_trigger(true);
  GameObject& bat = world.create_object("bat");
  bat.add<RigidBody>(RigidBody::BodyType::Kinematic);
  bat.add<CircleCollider>(0.3f).set_trigger(true);
  auto& first = bat.add<BeginOnly>();
  physics_steps(3);
  EXPECT_EQ(first.begins, 1);

  // Joining mid-overlap: this one answers every event, so continues reach it from now on.
  auto& recorder = bat.add<ContactRecorder>();
  std::vector<RecordedContact> heard;
  recorder.also = &heard;
  physics_steps(2);
  EXPECT_EQ(recorder.count(Kind::TriggerContinue), 2);
  EXPECT_EQ(first.begins, 1);

  // Marked for removal, it hears nothing more; the frame's end then removes it.
  world.destroy(recorder);
  physics_steps(1);
  EXPECT_EQ(ContactRecorder::count_in(heard, Kind::TriggerContinue), 2);

  bat.set_position({5, 0, 0});
  auto& late = zone.add<ContactRecorder>();  // the other side learns of the end
  physics_steps(1);
  EXPECT_EQ(late.count(Kind::TriggerEnd), 1);
  bat.set_position({0, 0, 0});
  physics_steps(1);
  EXPECT_EQ(first.begins, 2);
  EXPECT_EQ(late.count(Kind::TriggerBegin), 1);
}

}  // namespace
}  // namespace kilat::testing
