#pragma once
// A shape's world box, worked out as b2Shape::ComputeAABB does for child 0, operation for
// operation, so that the boxes are the same to the last bit; without the virtual call, which the
// trigger search would otherwise make for every part of every collider each step.
#include <box2d/box2d.h>

namespace kilat {

[[nodiscard]] inline b2AABB shape_box(const b2Shape& shape, const b2Transform& xf) {
  b2AABB box;
  switch (shape.GetType()) {
    case b2Shape::e_circle: {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      const b2Vec2 p = xf.p + b2Mul(xf.q, circle.m_p);
      box.lowerBound.Set(p.x - circle.m_radius, p.y - circle.m_radius);
      box.upperBound.Set(p.x + circle.m_radius, p.y + circle.m_radius);
      return box;
    }
    case b2Shape::e_edge: {
      const auto& edge = static_cast<const b2EdgeShape&>(shape);
      const b2Vec2 v1 = b2Mul(xf, edge.m_vertex1);
      const b2Vec2 v2 = b2Mul(xf, edge.m_vertex2);
      const b2Vec2 r(edge.m_radius, edge.m_radius);
      box.lowerBound = b2Min(v1, v2) - r;
      box.upperBound = b2Max(v1, v2) + r;
      return box;
    }
    case b2Shape::e_polygon: {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      b2Vec2 lower = b2Mul(xf, polygon.m_vertices[0]);
      b2Vec2 upper = lower;
      for (int i = 1; i < polygon.m_count; ++i) {
        const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
        lower = b2Min(lower, v);
        upper = b2Max(upper, v);
      }
      const b2Vec2 r(polygon.m_radius, polygon.m_radius);
      box.lowerBound = lower - r;
      box.upperBound = upper + r;
      return box;
    }
    default:
      shape.ComputeAABB(&box, xf, 0);
      return box;
  }
}

}  // namespace kilat
