#pragma once
// The real run scene cleared for one fight at a time: the streamed enemies go, the floor stands
// (so the oldest chunk stays the oldest), the hero hangs still at (0, 1), and hits are staged by
// trigger objects carrying an attack's tag.
#include <string>
#include <string_view>

#include "hero/sc_hero.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigid_body.h"
#include "support/run_fixture.h"

namespace kilat::testing {

class EnemyRig : public RunFixture {
 protected:
  void start_clear_run() {
    start_run();
    frames(1);
    for (Obj enemy : world.find_all_with_tag(tags::kEnemy)) world.destroy(enemy);
    world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, 0.0f);
    GameObject& h = object(objects::kHero);
    h.get<RigidBody>()->set_gravity_scale(0);
    h.get<RigidBody>()->set_velocity({0, 0});
    h.set_position({0, 1, 0});
    frames(1);
  }
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  /// A fresh copy of a run template, without a parent, so that the floor does not carry it.
  GameObject& spawn(const Template& from, Vec3 at) {
    Obj made = world.create(from, at);
    frames(1);  // its start
    return *made;
  }
  /// One touch of a trigger tagged `tag` around the middle of `target`'s body, then it goes.
  void strike(GameObject& target, std::string_view tag, Vec3 offset = {0, 0.9f, 0}) {
    GameObject& a = world.create_object("attack");
    a.set_tag(std::string(tag));
    a.set_layer(physics_layers::kAttack);
    a.add<RigidBody>(RigidBody::BodyType::Kinematic);
    a.add<CircleCollider>(0.6f).set_trigger(true);
    a.set_position(target.position() + offset);
    const Obj handle(a);
    frames(2);                          // at least one physics step, with its contact events
    if (handle) world.destroy(handle);  // an electric ball takes a shuriken it touches
    frames(1);
  }
  /// Soul pickups under the oldest chunk, where dying enemies put them.
  int souls_on_first_chunk() {
    int n = 0;
    for (const GameObject* c : object(objects::kObjLevel).child(0).children())
      if (c->name() == "soul") ++n;
    return n;
  }
};

}  // namespace kilat::testing
