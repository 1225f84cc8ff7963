#pragma once
// A convex polygon collider of up to 8 points in its object's space. The convex hull of the
// points is used; a polygon without area (fewer than 3 distinct points, or all on one line)
// makes no shape.
#include <vector>

#include "platform/physics/collider.h"

namespace kilat {

class PolygonCollider : public Collider {
 public:
  /// Box2D's limit; further points are left out, with a log line.
  static constexpr std::size_t kMaxPoints = 8;

  explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}

  /// The corners in the object's space, before its scale.
  [[nodiscard]] const std::vector<Vec2>& points() const { return points_; }
  /// Reshapes from the next physics step or query on.
  void set_points(std::vector<Vec2> points);

 protected:
  void add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace kilat
