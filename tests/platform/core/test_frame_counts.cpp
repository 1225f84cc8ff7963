// The engine's running totals of its per-frame work: each counts what happened, no more.
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

// The counter goes up after the wait in one routine and without any wait in the other, so woke
// counts runs that got to their end, not runs that were started.
class Napper : public Script {
 public:
  Routine nap(float seconds) {
    co_await wait(seconds);
    ++woke;
  }
  Routine no_wait() {
    ++woke;
    co_return;
  }
  int woke = 0;
};

// Four runs start: two naps and one no_wait on stays, one nap on goes. Only the two naps on stays
// are resumed, since no_wait ends without ever suspending and goes is destroyed while its nap
// still waits.
TEST(FrameCounts, RoutinesCountStartsAndResumesButNotEndsWithTheirScript) {
  World world;
  auto& stays = world.create_object("stays").add<Napper>();
  auto& goes = world.create_object("goes").add<Napper>();
  stays.nap(0.1f);
  stays.nap(0.1f);
  stays.no_wait();
  goes.nap(0.1f);
  EXPECT_EQ(world.counts().routines_started, 4u);
  EXPECT_EQ(world.counts().routines_resumed, 0u);
  world.destroy(goes.object());
  // Twelve frames of 1/60 s make 0.2 s, twice the nap, so a run that could still wake has done so
  // before the totals are read.
  for (int i = 0; i < 12; ++i) world.step(1.0f / 60);
  EXPECT_EQ(stays.woke, 3);
  EXPECT_EQ(world.counts().routines_resumed, 2u) << "the destroyed script's routine never resumes";
  // The destroyed script's wait must be dropped as well, not merely passed over when its time
  // comes.
  EXPECT_EQ(world.routines().waiting(), 0u);
}

TEST_F(PhysicsTest, ContactsDeliveredAreEveryEventThatReachedAScript) {
  GameObject& a = object("a", {0, 0});
  a.add<RigidBody>(RigidBody::BodyType::Kinematic);
  a.add<BoxCollider>().set_trigger(true);
  GameObject& b = object("b", {5, 0});
  b.add<BoxCollider>().set_trigger(true);
  // Without a script, its side of a contact is not delivered, so not counted.
  GameObject& quiet = world.create_object("quiet");
  quiet.set_position({1.4f, 0, 0});
  quiet.add<BoxCollider>().set_trigger(true);
  physics_steps(1);
  EXPECT_EQ(world.counts().contacts_delivered, 0u);
  b.set_position({0.7f, 0, 0});  // over both a and quiet
  physics_steps(3);
  b.set_position({5, 0, 0});
  physics_steps(1);
  // The expected total comes from what the two recorders wrote down, so it holds however many
  // continue events the three overlapping steps bring.
  const auto events = recorder(a).events.size() + recorder(b).events.size();
  EXPECT_EQ(recorder(a).count(Kind::TriggerBegin), 1);
  EXPECT_EQ(recorder(a).count(Kind::TriggerEnd), 1);
  EXPECT_EQ(world.counts().contacts_delivered, events);
}

TEST_F(PhysicsTest, BodiesMovedCountsOnlyStepsAfterAnObjectMoved) {
  GameObject& carried = object("carried", {0, 0});
  carried.add<RigidBody>(RigidBody::BodyType::Kinematic);
  carried.add<BoxCollider>();
  GameObject& lone = object("lone", {3, 0});
  lone.add<BoxCollider>();
  GameObject& still = object("still", {6, 0});
  still.add<RigidBody>(RigidBody::BodyType::Kinematic);
  still.add<BoxCollider>();
  physics_steps(2);
  // Placing the objects may itself count as movement, so the total is read after two steps and
  // only the growth from there is compared.
  const std::uint64_t placed = world.counts().bodies_moved;
  carried.translate({0.1f, 0, 0});
  lone.translate({0.1f, 0, 0});
  physics_steps(1);
  // The two are carried, which has a rigid body, and lone, which has only a collider; still was
  // not touched and adds nothing.
  EXPECT_EQ(world.counts().bodies_moved, placed + 2);
  physics_steps(3);
  EXPECT_EQ(world.counts().bodies_moved, placed + 2) << "nothing moved since";
}

}  // namespace
}  // namespace kilat::testing
