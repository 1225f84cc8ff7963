// Trigger contacts: which pairs report, begin / continue / end, and every way an overlap ends.
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_layers.h"
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

// How a test collider is held. None leaves it without a RigidBody, which is not the same as
// StaticBody: a static body counts as a body when pairs are chosen, a lone collider does not.
enum class Carrier { None, Dynamic, Kinematic, StaticBody };

const char* carrier_name(Carrier c) {
  switch (c) {
    case Carrier::None:
      return "no body";
    case Carrier::Dynamic:
      return "dynamic";
    case Carrier::Kinematic:
      return "kinematic";
    case Carrier::StaticBody:
      return "static body";
  }
  return "";
}

struct Side {
  Carrier carrier;
  bool trigger;
};

// A 1 x 1 box on its own object, carried as told; dynamic bodies float (gravity scale 0).
BoxCollider& add_box(GameObject& o, Side side) {
  switch (side.carrier) {
    case Carrier::None:
      break;
    case Carrier::Dynamic:
      // Without a type the body is dynamic. Gravity is off so that the box stays where the test
      // puts it.
      o.add<RigidBody>().set_gravity_scale(0);
      break;
    case Carrier::Kinematic:
      o.add<RigidBody>(RigidBody::BodyType::Kinematic);
      break;
    case Carrier::StaticBody:
      o.add<RigidBody>(RigidBody::BodyType::Static);
      break;
  }
  auto& box = o.add<BoxCollider>();
  box.set_trigger(side.trigger);
  return box;
}

using PhysicsTrigger = PhysicsTest;

// `reports` holds for both sides at once: either both hear the whole run of begin, continues and
// end, or neither hears anything.
struct PairCase {
  Side mover;
  Side target;
  bool reports;
};

// A pair reports when at least one side is a trigger and at least one has a body, of whatever
// type. Two bodiless triggers stay silent for lack of a body, and a kinematic solid against a
// static-body solid for lack of a trigger.
TEST_F(PhysicsTrigger, PairsReportWhenOneIsATriggerAndOneHasABody) {
  const Side none_solid{Carrier::None, false};
  const PairCase cases[] = {
      {{Carrier::Dynamic, true}, none_solid, true},
      {{Carrier::Kinematic, true}, none_solid, true},
      {{Carrier::StaticBody, true}, none_solid, true},
      {{Carrier::None, true}, none_solid, false},
      {{Carrier::None, true}, {Carrier::Dynamic, false}, true},
      {{Carrier::None, true}, {Carrier::Kinematic, false}, true},
      {{Carrier::None, true}, {Carrier::StaticBody, false}, true},
      {{Carrier::None, true}, {Carrier::None, true}, false},
      {{Carrier::Kinematic, true}, {Carrier::Kinematic, true}, true},
      {{Carrier::Dynamic, true}, {Carrier::StaticBody, true}, true},
      {{Carrier::Kinematic, false}, {Carrier::Dynamic, true}, true},
      {{Carrier::Kinematic, false}, none_solid, false},
      {{Carrier::Kinematic, false}, {Carrier::StaticBody, false}, false},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(std::string(carrier_name(c.mover.carrier)) +
                 (c.mover.trigger ? " trigger / " : " solid / ") + carrier_name(c.target.carrier) +
                 (c.target.trigger ? " trigger" : " solid"));
    PhysicsScene s;
    GameObject& mover = s.object("mover", {-3, 0});
    mover.set_tag("mix_shuriken");
    BoxCollider& mover_box = add_box(mover, c.mover);
    GameObject& target = s.object("target", {0, 0});
    target.set_tag("enemy");
    BoxCollider& target_box = add_box(target, c.target);
    ContactRecorder& m = PhysicsScene::recorder(mover);
    ContactRecorder& t = PhysicsScene::recorder(target);
    // From x = -3 the mover reaches to -2.5 and the target begins at -0.5, so nothing may be
    // reported yet.
    s.physics_steps(2);
    EXPECT_TRUE(m.events.empty());

    mover.set_position({0.5f, 0, 0});  // moved by its transform, half over the target
    s.physics_steps(1);
    // Each further step in overlap adds one continue. With the step before and the first one after
    // leaving, each side gets 1 begin + 3 continues + 1 end = 5 events; the last two steps must
    // add none.
    s.physics_steps(3);
    mover.set_position({-3, 0, 0});
    s.physics_steps(1);
    s.physics_steps(2);

    if (!c.reports) {
      EXPECT_TRUE(m.events.empty());
      EXPECT_TRUE(t.events.empty());
      continue;
    }
    for (ContactRecorder* r : {&m, &t}) {
      ASSERT_EQ(r->events.size(), 5u);
      EXPECT_EQ(r->events[0].kind, Kind::TriggerBegin);
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(r->events[i].kind, Kind::TriggerContinue);
      EXPECT_EQ(r->events[4].kind, Kind::TriggerEnd);
    }
    EXPECT_EQ(m.events[0].other_name, "target");
    EXPECT_EQ(m.events[0].other_tag, "enemy");
    EXPECT_EQ(m.events[0].own, &mover_box);
    EXPECT_EQ(m.events[0].other, &target_box);
    EXPECT_EQ(t.events[0].other_name, "mover");
    EXPECT_EQ(t.events[0].other_tag, "mix_shuriken");
    EXPECT_EQ(t.events[0].own, &target_box);
    EXPECT_EQ(t.events[0].other, &mover_box);
  }
}

// One way to end an overlap and how many ends each side should hear. `bear_ends` is 0 where the
// bear or its collider is destroyed or its object is inactive; a collider that is merely disabled
// leaves its object listening, so both sides hear the end.
struct EndCase {
  const char* name;
  std::function<void(World&, GameObject& shuriken, GameObject& bear)> end;
  bool during_physics_step;  // else in a frame without physics steps (time scale 0)
  int shuriken_ends;
  int bear_ends;
};

TEST_F(PhysicsTrigger, EveryWayOfEndingAnOverlapEndsItOnceForTheSurvivor) {
  auto destroy_bear = [](World& w, GameObject&, GameObject& bear) { w.destroy(bear); };
  auto destroy_collider = [](World& w, GameObject&, GameObject& bear) {
    w.destroy(*bear.get<BoxCollider>());
  };
  auto disable_collider = [](World&, GameObject&, GameObject& bear) {
    bear.get<BoxCollider>()->set_enabled(false);
  };
  auto deactivate = [](World&, GameObject&, GameObject& bear) { bear.set_active(false); };
  auto move_away = [](World&, GameObject& shuriken, GameObject&) {
    shuriken.set_position({5, 0, 0});
  };
  // Both colliders stay and still overlap. The pair ends because the bear has no body either, and
  // since neither side went away both hear it.
  auto drop_body = [](World& w, GameObject& shuriken, GameObject&) {
    w.destroy(*shuriken.get<RigidBody>());
  };
  const EndCase cases[] = {
      {"moves away", move_away, true, 1, 1},
      {"other object destroyed", destroy_bear, true, 1, 0},
      {"other object destroyed between steps", destroy_bear, false, 1, 0},
      {"other collider destroyed", destroy_collider, true, 1, 0},
      {"other collider destroyed between steps", destroy_collider, false, 1, 0},
      {"other collider disabled", disable_collider, true, 1, 1},
      {"other object deactivated", deactivate, true, 1, 0},
      {"only body removed: no body left in the pair", drop_body, false, 1, 1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& shuriken = s.object("shuriken", {0, 0});
    add_box(shuriken, {Carrier::Kinematic, true});
    GameObject& bear = s.object("bear", {0.5f, 0});
    add_box(bear, {Carrier::None, false});
    std::vector<RecordedContact> bear_log;
    // The bear's recorder goes with the bear when that is destroyed, so its events are also copied
    // to a log that can still be read afterwards.
    PhysicsScene::recorder(bear).also = &bear_log;
    auto& hook = s.world.create_object("hook").add<InPhysicsStep>();
    s.physics_steps(3);
    ContactRecorder& sr = PhysicsScene::recorder(shuriken);
    ASSERT_EQ(sr.count(Kind::TriggerBegin), 1);
    ASSERT_EQ(ContactRecorder::count_in(bear_log, Kind::TriggerBegin), 1);

    if (c.during_physics_step) {
      // The hook runs this once in the next physics step, before the physics world steps. The
      // captured references stay valid because that step runs on the next line.
      hook.action = [&] { c.end(s.world, shuriken, bear); };
      s.physics_steps(1);
    } else {
      // Frames pass but no physics step runs, so `physics_steps` would loop forever here and the
      // world is stepped directly. The second frame would expose an end sent twice. The scale must
      // be back at 1 before the steps below.
      s.world.time().time_scale = 0;
      c.end(s.world, shuriken, bear);
      s.world.step(1.0f / 60);
      s.world.step(1.0f / 60);
      s.world.time().time_scale = 1;
    }
    s.physics_steps(3);
    EXPECT_EQ(sr.count(Kind::TriggerEnd), c.shuriken_ends);
    EXPECT_EQ(sr.events.back().kind, Kind::TriggerEnd) << "nothing after the end";
    EXPECT_EQ(sr.events.back().other_name, "bear");
    EXPECT_EQ(ContactRecorder::count_in(bear_log, Kind::TriggerEnd), c.bear_ends);
    // The three opening steps gave the bear a begin and two continues, so if it hears no end its
    // last event must still be a continue.
    EXPECT_EQ(bear_log.back().kind, c.bear_ends > 0 ? Kind::TriggerEnd : Kind::TriggerContinue)
        << "nothing after the end";
  }
}

TEST_F(PhysicsTrigger, DestroyedObjectHearsNothingOfItsOwnEnd) {
  GameObject& pickup = object("pickup", {0, 0});
  add_box(pickup, {Carrier::None, true});
  std::vector<RecordedContact> pickup_log;
  recorder(pickup).also = &pickup_log;
  GameObject& hero = object("hero", {0, 0});
  add_box(hero, {Carrier::Dynamic, false});
  physics_steps(2);
  ASSERT_EQ(ContactRecorder::count_in(pickup_log, Kind::TriggerBegin), 1);
  world.destroy(pickup);
  // Counted from the copy, since the pickup's recorder is gone once the removal is done.
  const std::size_t heard = pickup_log.size();
  physics_steps(2);
  EXPECT_EQ(recorder(hero).count(Kind::TriggerEnd), 1);
  EXPECT_EQ(recorder(hero).events.back().other_name, "pickup");
  EXPECT_EQ(pickup_log.size(), heard);
  EXPECT_EQ(world.find("pickup").get(), nullptr);
}

TEST_F(PhysicsTrigger, TriggersDoNotPairWithCollidersOfTheirOwnBody) {
  GameObject& hero = object("hero", {0, 5});
  hero.add<RigidBody>().set_gravity_scale(0);
  hero.add<BoxCollider>();
  GameObject& sensor = object("sensor", {0.2f, 5}, &hero);
  // The sensor has no body of its own, so its circle joins the hero's. It plainly overlaps the
  // hero's box, and the shared body is what keeps the pair silent.
  sensor.add<CircleCollider>(0.5f).set_trigger(true);
  physics_steps(5);
  EXPECT_TRUE(recorder(hero).events.empty());
  EXPECT_TRUE(recorder(sensor).events.empty());
}

TEST_F(PhysicsTrigger, LayerMatrixKeepsLayersApart) {
  GameObject& shuriken = object("shuriken", {0, 0});
  shuriken.set_layer(physics_layers::kAttack);
  add_box(shuriken, {Carrier::Kinematic, true});
  GameObject& soul = object("soul", {0.3f, 0});
  soul.set_layer(physics_layers::kPickup);
  add_box(soul, {Carrier::None, true});
  world.physics().set_layers_collide(physics_layers::kAttack, physics_layers::kPickup, false);
  // Asked with the layers swapped: one call sets the matrix for both orders.
  EXPECT_FALSE(world.physics().layers_collide(physics_layers::kPickup, physics_layers::kAttack));
  physics_steps(3);
  EXPECT_TRUE(recorder(shuriken).events.empty());
  // Neither object moves, so the step has to notice the changed matrix rather than a changed
  // place.
  world.physics().set_layers_collide(physics_layers::kAttack, physics_layers::kPickup, true);
  physics_steps(1);
  EXPECT_EQ(recorder(shuriken).count(Kind::TriggerBegin), 1);
  EXPECT_EQ(recorder(soul).count(Kind::TriggerBegin), 1);
}

TEST_F(PhysicsTrigger, BodyRestingForLongStillMeetsATrigger) {
  floor();
  GameObject& hero = object("hero", {0, 0.5f});
  add_box(hero, {Carrier::Dynamic, false});
  // `add_box` turned gravity off; with it back on, the hero truly rests on the floor.
  hero.get<RigidBody>()->set_gravity_scale(1);
  physics_steps(300);  // six seconds at rest: a sleeping body would miss the trigger
  GameObject& zone = object("zone", {5, 0.5f});
  add_box(zone, {Carrier::None, true});
  physics_steps(1);
  EXPECT_EQ(recorder(hero).count(Kind::TriggerBegin), 0);
  // The zone has no body, so the pair reports only through the body of the hero, which has not
  // moved. The zone touches the floor's top as well, but neither of those two has a body, so its
  // count stays at 1.
  zone.set_position({0.2f, 0.5f, 0});
  physics_steps(1);
  EXPECT_EQ(recorder(hero).count(Kind::TriggerBegin), 1);
  EXPECT_EQ(recorder(zone).count(Kind::TriggerBegin), 1);
}

TEST_F(PhysicsTrigger, TriggerOnAChildOfAFallingBodyReportsOnTheChild) {
  GameObject& zone = object("zone", {0, 0});
  zone.add<BoxCollider>(Vec2{4, 1});
  GameObject& hero = object("hero", {0, 4});
  hero.add<RigidBody>();
  GameObject& feet = object("feet", {0, 3}, &hero);
  // The child has no body, so its trigger is carried by the hero's, which has no solid collider
  // that could stop the fall.
  feet.add<CircleCollider>(0.2f).set_trigger(true);
  physics_steps(100);
  const RecordedContact* begin = recorder(feet).first(Kind::TriggerBegin);
  ASSERT_NE(begin, nullptr);
  EXPECT_EQ(begin->other_name, "zone");
  EXPECT_EQ(recorder(zone).first(Kind::TriggerBegin)->other_name, "feet");
  EXPECT_TRUE(recorder(hero).events.empty()) << "events go to the collider's object";
  EXPECT_LT(hero.position().y, -10) << "a trigger does not hold the body up";
}

}  // namespace
}  // namespace kilat::testing
