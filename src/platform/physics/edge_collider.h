#pragma once
// A chain of line segments through points in its object's space, for ground. Each segment is
// two-sided: it stops shapes coming from either side.
#include <vector>

#include "platform/physics/collider.h"

namespace kilat {

class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}

  /// The chain's points in the object's space, before its scale.
  [[nodiscard]] const std::vector<Vec2>& points() const { return points_; }
  /// Reshapes from the next physics step or query on.
  void set_points(std::vector<Vec2> points);

 protected:
  void add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace kilat
