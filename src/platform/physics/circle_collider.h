#pragma once
// A circle collider, centred on its object plus an offset.
#include "platform/physics/collider.h"

namespace kilat {

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 offset = {})
      : radius_(radius), offset_(offset) {}

  /// The radius before the object's scale; the larger of the scale's x and y applies.
  [[nodiscard]] float radius() const { return radius_; }
  /// Resizes from the next physics step or query on.
  void set_radius(float radius);
  /// The centre in the object's space, before its scale.
  [[nodiscard]] Vec2 offset() const { return offset_; }
  /// Moves the centre from the next physics step or query on.
  void set_offset(Vec2 offset);

 protected:
  void add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) override;

 private:
  float radius_;
  Vec2 offset_;
};

}  // namespace kilat
