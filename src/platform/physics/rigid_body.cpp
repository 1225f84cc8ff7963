/*
 * Keeps a body's settings in its own fields and passes each change on to the b2Body while there is
 * one. Before on_attach() and after on_detach() body_ is null: setters then only store, velocity()
 * gives zero, and set_velocity() and add_force() are lost. on_attach() turns the stored values
 * into a definition from which PhysicsWorld creates the b2Body. Mass goes another way: a change
 * only sets mass_dirty_.
 */
#include "platform/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace kilat {

namespace {
b2BodyType to_box2d(RigidBody::BodyType type) {
  switch (type) {
    case RigidBody::BodyType::Kinematic:
      return b2_kinematicBody;
    case RigidBody::BodyType::Static:
      return b2_staticBody;
    case RigidBody::BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
}  // namespace

void RigidBody::set_body_type(BodyType type) {
  type_ = type;
  if (body_ == nullptr) return;
  body_->SetType(to_box2d(type));
  // SetType makes Box2D weigh the body afresh from its shapes, which would replace the mass set
  // here.
  mass_dirty_ = true;
}

void RigidBody::set_mass(float mass) {
  // Box2D takes a mass of zero or less as 1 kg, so 0 or -5 becomes 0.0001 instead.
  mass_ = std::max(mass, 0.0001f);
  mass_dirty_ = true;
}

void RigidBody::set_gravity_scale(float scale) {
  gravity_scale_ = scale;
  if (body_ != nullptr) body_->SetGravityScale(scale);
}

void RigidBody::set_linear_drag(float drag) {
  linear_drag_ = drag;
  if (body_ != nullptr) body_->SetLinearDamping(drag);
}

void RigidBody::set_angular_drag(float drag) {
  angular_drag_ = drag;
  if (body_ != nullptr) body_->SetAngularDamping(drag);
}

void RigidBody::set_freeze_rotation(bool freeze) {
  freeze_rotation_ = freeze;
  if (body_ == nullptr) return;
  body_->SetFixedRotation(freeze);
  mass_dirty_ = true;  // Box2D recomputes the mass when rotation is fixed or freed
}

void RigidBody::set_vertical_only(bool vertical) {
  vertical_only_ = vertical;
  if (body_ != nullptr) world().physics().hold_on_line(*this);
}

Vec2 RigidBody::velocity() const {
  if (body_ == nullptr) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void RigidBody::set_velocity(Vec2 velocity) {
  if (body_ == nullptr) return;
  body_->SetLinearVelocity({velocity.x, velocity.y});
  world().physics().velocity_set(*this);
}

void RigidBody::add_force(Vec2 force) {
  if (body_ != nullptr) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody::on_attach() {
  b2BodyDef def;
  def.type = to_box2d(type_);
  def.fixedRotation = freeze_rotation_;
  def.gravityScale = gravity_scale_;
  def.linearDamping = linear_drag_;
  def.angularDamping = angular_drag_;
  def.allowSleep = false;  // a sleeping body would miss contacts
  // PhysicsWorld gets from a b2Body back to this component through this pointer, so the component
  // must keep its address while attached.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  world().physics().add_body(*this, def);
}

void RigidBody::on_detach() {
  world().physics().remove_body(*this);
}

void RigidBody::on_enabled_changed() {
  if (body_ != nullptr) world().physics().mark_changed(*this);
}

}  // namespace kilat
