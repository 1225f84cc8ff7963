/*
 * Passes a collider's arrival, removal and changes on to the physics world; the setters never
 * touch a fixture themselves.
 */
#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace kilat {

void Collider::set_trigger(bool trigger) {
  trigger_ = trigger;
  shape_changed();
}

void Collider::set_friction(float friction) {
  friction_ = friction;
  shape_changed();
}

void Collider::set_bounciness(float bounciness) {
  bounciness_ = bounciness;
  shape_changed();
}

void Collider::shape_changed() {
  needs_build_ = true;
  // While id_ is still 0 the physics world is not told; needs_build_ alone remembers the change.
  if (id_ != 0) world().physics().mark_changed(*this);
}

void Collider::add_fixture(b2Body& body, const b2FixtureDef& def) {
  fixtures_.push_back(body.CreateFixture(&def));
}

void Collider::on_attach() {
  world().physics().add_collider(*this);
}

void Collider::on_detach() {
  world().physics().remove_collider(*this);
}

// The shape itself is unchanged, so needs_build_ is left alone.
void Collider::on_enabled_changed() {
  if (id_ != 0) world().physics().mark_changed(*this);
}

}  // namespace kilat
