#pragma once
// Shared pieces of the physics tests: a script that records its contact events, and a world
// driven by whole frames until a given number of physics steps has run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/script.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"

namespace kilat::testing {

using Kind = World::ContactKind;

struct RecordedContact {
  Kind kind;
  std::string other_name;
  std::string other_tag;
  Collider* own = nullptr;
  Collider* other = nullptr;
  Vec2 point;
  Vec2 normal;
};

class ContactRecorder : public Script {
 public:
  void trigger_begin(const Contact& c) override { record(Kind::TriggerBegin, c); }
  void trigger_continue(const Contact& c) override { record(Kind::TriggerContinue, c); }
  void trigger_end(const Contact& c) override { record(Kind::TriggerEnd, c); }
  void collision_begin(const Contact& c) override { record(Kind::CollisionBegin, c); }

  [[nodiscard]] int count(Kind kind) const { return count_in(events, kind); }
  static int count_in(const std::vector<RecordedContact>& log, Kind kind) {
    int n = 0;
    for (const auto& e : log)
      if (e.kind == kind) ++n;
    return n;
  }
  [[nodiscard]] const RecordedContact* first(Kind kind) const {
    for (const auto& e : events)
      if (e.kind == kind) return &e;
    return nullptr;
  }
  std::vector<RecordedContact> events;
  /// A copy of the events that outlives the object, for objects that get destroyed.
  std::vector<RecordedContact>* also = nullptr;

 private:
  void record(Kind kind, const Contact& c) {
    events.push_back(
        {kind, c.other_name(), c.other_tag(), c.own_collider, c.other_collider, c.point, c.normal});
    if (also != nullptr) also->push_back(events.back());
  }
};

// Runs its action once, inside the next physics step, before the physics world steps.
class InPhysicsStep : public Script {
 public:
  void physics_step() override {
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;
};

class StepCounter : public Script {
 public:
  void physics_step() override { ++steps; }
  int steps = 0;
};

/// A world of its own, driven by whole frames; table cases build one each.
class PhysicsScene {
 public:
  PhysicsScene() : counter_(world.create_object("step counter").add<StepCounter>()) {}

  /// Steps 1/60 s frames until `count` more physics steps have run (each frame at most one).
  void physics_steps(int count) {
    const int target = counter_.steps + count;
    while (counter_.steps < target) world.step(1.0f / 60);
  }
  /// An object at world `position` (under `parent`, if given) with a recorder.
  GameObject& object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
    GameObject& o = world.create_object(name, parent);
    o.set_position({position.x, position.y, 0});
    o.add<ContactRecorder>();
    return o;
  }
  /// A static floor whose top is at y = 0.
  GameObject& floor() {
    GameObject& f = object("floor", {0, -0.5f});
    f.set_tag("tanah");
    f.add<BoxCollider>(Vec2{40, 1});
    return f;
  }
  static ContactRecorder& recorder(const GameObject& o) { return *o.get<ContactRecorder>(); }

  World world;

 private:
  StepCounter& counter_;
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

}  // namespace kilat::testing
