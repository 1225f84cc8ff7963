/*
 * Stores a radius and centre, and turns them into one Box2D circle when add_shapes runs.
 */
#include "platform/physics/circle_collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace kilat {

void CircleCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

void CircleCollider::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}

void CircleCollider::add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) {
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3) gives
  // 1.5.
  const float radius = radius_ * std::max(std::abs(at.scale.x), std::abs(at.scale.y));
  if (radius < 0.001f) return;
  const Vec2 centre = at.apply(offset_);
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = radius;
  def.shape = &circle;
  add_fixture(body, def);
}

}  // namespace kilat
