/*
 * Setters only store the value and flag the change; the box becomes a Box2D polygon when
 * add_shapes runs.
 */
#include "platform/physics/box_collider.h"

#include <box2d/box2d.h>

#include <cmath>

namespace kilat {

void BoxCollider::set_size(Vec2 size) {
  size_ = size;
  shape_changed();
}

void BoxCollider::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}

void BoxCollider::add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) {
  // SetAsBox takes half extents, and a mirrored object has a negative scale: width 2 at scale -3
  // gives 3.
  const float hx = std::abs(size_.x * at.scale.x) * 0.5f;
  const float hy = std::abs(size_.y * at.scale.y) * 0.5f;
  if (hx < 0.001f || hy < 0.001f) return;  // a flat box has no area: Box2D cannot weigh it
  const Vec2 centre = at.apply(offset_);
  b2PolygonShape box;
  box.SetAsBox(hx, hy, {centre.x, centre.y}, deg_to_rad(at.angle));
  def.shape = &box;
  add_fixture(body, def);
}

}  // namespace kilat
