/*
 * Makes one Box2D edge for each pair of neighbouring points that are not too close together.
 */
#include "platform/physics/edge_collider.h"

#include <box2d/box2d.h>

namespace kilat {

void EdgeCollider::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

void EdgeCollider::add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) {
  b2EdgeShape edge;
  // One shape serves all segments, because CreateFixture clones it.
  def.shape = &edge;
  // Starting at 1 means that an empty list or a single point adds nothing.
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vec2 a = at.apply(points_[i - 1]);
    const Vec2 b = at.apply(points_[i]);
    if ((b - a).length() < 0.001f) continue;  // no direction to take a normal from
    edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
    add_fixture(body, def);
  }
}

}  // namespace kilat
