#pragma once
// A 2D rigid body: the object's pose is simulated by Box2D (dynamic), moved by its transform or
// velocity (kinematic), or fixed unless moved by its transform (static). Colliders on its object
// and on children without a body of their own belong to it.
#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Joint;

namespace kilat {

class Collider;

class RigidBody : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  /// A body with the default settings: mass 1, gravity scale 1, no drag, rotation free, never
  /// sleeping; dynamic unless another type is given.
  explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) {}

  /// Dynamic, kinematic or static.
  [[nodiscard]] BodyType body_type() const { return type_; }
  /// Changes the type at once; a static body loses its velocity.
  void set_body_type(BodyType type);
  /// Kilograms; the whole body weighs this whatever its colliders' sizes.
  [[nodiscard]] float mass() const { return mass_; }
  /// Sets the mass from the next physics step on; values below 0.0001 count as 0.0001.
  void set_mass(float mass);
  /// How much of the world's gravity (0, -9.81) acts on the body.
  [[nodiscard]] float gravity_scale() const { return gravity_scale_; }
  /// Sets the gravity scale at once.
  void set_gravity_scale(float scale);
  /// Linear damping per second (0: none).
  [[nodiscard]] float linear_drag() const { return linear_drag_; }
  /// Sets the linear damping at once.
  void set_linear_drag(float drag);
  /// Angular damping per second (0: none).
  [[nodiscard]] float angular_drag() const { return angular_drag_; }
  /// Sets the angular damping at once.
  void set_angular_drag(float drag);
  /// A frozen body never turns, and its rotation is not written back to its object.
  [[nodiscard]] bool freeze_rotation() const { return freeze_rotation_; }
  /// Freezes or frees the rotation at once.
  void set_freeze_rotation(bool freeze);
  /// A vertical-only body rises and falls on the vertical line through its place and never
  /// turns; the solver, not a clamp, holds it there, so pushes from the side turn into pushes up.
  /// Moving its object by the transform moves the line with it.
  [[nodiscard]] bool vertical_only() const { return vertical_only_; }
  /// Holds the body on its vertical line, or frees it, at once.
  void set_vertical_only(bool vertical);
  /// How far a vertical-only body is lifted, after each step, out of solid ground it has sunk
  /// into: ground moved into it from the side, or a landing too deep for one step. Sunk deeper
  /// than this, or 0 (the default), the solver alone acts.
  [[nodiscard]] float step_height() const { return step_height_; }
  void set_step_height(float height) { step_height_ = height; }

  /// Metres per second, as of the last physics step or the last set_velocity.
  [[nodiscard]] Vec2 velocity() const;
  /// Replaces the velocity at once (a static body ignores it).
  void set_velocity(Vec2 velocity);
  /// A force in newtons that acts during the next physics step only: the velocity gains
  /// force × step ÷ mass then. Only dynamic bodies respond.
  void add_force(Vec2 force);

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_enabled_changed() override;

 private:
  BodyType type_;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float linear_drag_ = 0;
  float angular_drag_ = 0;
  bool freeze_rotation_ = false;
  bool vertical_only_ = false;
  float step_height_ = 0;

  // Kept by PhysicsWorld.
  b2Body* body_ = nullptr;
  b2Joint* line_ = nullptr;     // the joint that holds a vertical-only body on its line
  Collider* hosted_ = nullptr;  // the first of the colliders it carries, linked through them
  std::size_t index_ = 0;       // place in PhysicsWorld's list
  bool mass_dirty_ = true;      // also: its fixtures changed, so whether it is detached may have
  // Not dynamic, and carrying only triggers or far from every dynamic body: kept disabled in
  // Box2D, out of its broad phase and islands, so that moving it costs only its pose. Our own
  // trigger search and queries see it.
  bool detached_ = true;
  bool solid_ = false;  // carries a solid collider
  // The box around its fixtures in its own frame (x0, y0, x1, y1), and the farthest corner's
  // distance from its origin, as of their last change.
  float local_box_[4] = {};
  float local_reach_ = 0;
  bool far_ = false;  // no dynamic body near, as of the last step's sync
  // While detached, its pose is kept here instead of in Box2D: moving a disabled b2Body still
  // costs a sine, a cosine and a walk of its fixtures. The rotation's sine and cosine are
  // worked out only when the angle changes.
  Vec2 pose_position_;
  float pose_angle_ = 0;  // radians
  float pose_sin_ = 0;
  float pose_cos_ = 1;
  bool simulated_ = false;         // enabled on an active object, as of the last sync
  bool enabled_in_box2d_ = false;  // as its b2Body was last told
  bool changed_ = false;           // listed for the queries' sync since the last step's
  Vec2 object_scale_;              // its object's world scale at the last sync, while simulated
  bool scale_kept_ = false;        // simulated at the last two syncs, with the same scale at both
  // The object's pose and the b2Body's pose as last matched, to see who moved since.
  Vec2 object_position_;
  float object_angle_ = 0;  // degrees
  Vec2 body_position_;
  float body_angle_ = 0;  // radians
  friend class PhysicsWorld;
};

}  // namespace kilat
