#pragma once
// The base of the 2D colliders. A collider belongs to the rigid body of its own object, else to
// the nearest one up the parent chain (placed where it sits relative to that body), else to a
// static body of its own that follows its object. It takes its object's world scale and layer.
// Triggers only report contacts; solid colliders push and report collisions.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace kilat {

class GameObject;
class RigidBody;

/// Where a collider's shape sits in the frame of the Box2D body that carries it: local points
/// are scaled, then turned by `angle` degrees, then moved to `origin`.
struct ShapePlacement {
  Vec2 origin;
  float angle = 0;
  Vec2 scale{1, 1};
  /// A local point of the shape in the body's frame.
  [[nodiscard]] Vec2 apply(Vec2 local) const {
    return origin + rotate({local.x * scale.x, local.y * scale.y}, angle);
  }
  friend bool operator==(const ShapePlacement&, const ShapePlacement&) = default;
};

class Collider : public Component {
 public:
  /// A trigger reports overlaps and never pushes.
  [[nodiscard]] bool is_trigger() const { return trigger_; }
  /// Makes the collider a trigger or solid from the next physics step or query on.
  void set_trigger(bool trigger);
  /// Friction coefficient (0.4 unless set); two colliders use the square root of the product.
  [[nodiscard]] float friction() const { return friction_; }
  /// Sets the friction from the next physics step or query on.
  void set_friction(float friction);
  /// Restitution, 0 (no bounce) to 1; two colliders use the larger.
  [[nodiscard]] float bounciness() const { return bounciness_; }
  /// Sets the restitution from the next physics step or query on.
  void set_bounciness(float bounciness);
  /// The rigid body this collider belongs to, or nullptr when it is static on its own.
  /// A re-parented collider finds its new body at the next physics step or query.
  [[nodiscard]] RigidBody* attached_body() const { return host_; }

 protected:
  Collider() = default;
  /// Rebuilds the shape before the next physics step or query (derived setters call it).
  void shape_changed();
  /// Adds this collider's Box2D shapes to `body`, each through add_fixture.
  virtual void add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) = 0;
  /// Creates one fixture from `def` (its shape set by the caller) and keeps it.
  void add_fixture(b2Body& body, const b2FixtureDef& def);

  void on_attach() override;
  void on_detach() override;
  void on_enabled_changed() override;

 private:
  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  // Kept by PhysicsWorld.
  std::uint32_t id_ = 0;   // serial number: orders contact pairs the same way in every run
  std::size_t index_ = 0;  // place in PhysicsWorld's list
  RigidBody* host_ = nullptr;
  // The other colliders of the same host, so that removing a body visits only its own.
  Collider* host_prev_ = nullptr;
  Collider* host_next_ = nullptr;
  b2Body* own_body_ = nullptr;  // the static body of a collider without a host
  std::vector<b2Fixture*> fixtures_;
  ShapePlacement built_at_;
  bool needs_build_ = true;
  bool changed_ = false;  // listed for the queries' sync since the last step's
  bool in_play_ = false;  // has fixtures on an enabled body as of the last sync
  int layer_ = 0;         // the layer the fixtures were filtered with
  const GameObject* parent_seen_ = nullptr;
  Vec2 own_position_;  // the object's pose the own body was last put at
  float own_angle_ = 0;
  float searched_at_[4] = {};     // its body's transform (p, q) at the last trigger search
  std::uint64_t settled_at_ = 0;  // the sync whose pass over its body found nothing to do
  bool quick_ = false;  // passed the quick test at its body's last sync, with no change told since
  // Placed on a child of its body's object, whose local place, turn and scale were these then.
  bool quick_below_ = false;
  ShapePlacement local_seen_;
  // Where it sits in its layer's members as of the last sync, and how many touching pairs,
  // trigger pairs and undelivered events hold it: a removal looks only where it is held.
  std::size_t member_slot_ = 0;
  int touch_count_ = 0;
  int trigger_pair_count_ = 0;
  int event_count_ = 0;
  friend class PhysicsWorld;
  friend class RayArea;
};

}  // namespace kilat
