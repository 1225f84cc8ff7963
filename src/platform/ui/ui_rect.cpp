/*
 * Turns anchors, pivot, size and transform into an affine placement on the output, and answers
 * bounds and hit queries from it. placement_of() climbs to the nearest canvas or the root and
 * applies place() once per object on the way back down, so each placement builds on its parent's.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace kilat {

Quad UiPlacement::quad_of(Rect local) const {
  return {map({local.x, local.y + local.h}), map({local.x + local.w, local.y + local.h}),
          map({local.x + local.w, local.y}), map({local.x, local.y})};
}

Rect UiPlacement::bounds() const {
  const Quad q = quad();
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (const Vec2& p : q) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UiPlacement::contains(Vec2 output_point) const {
  // Solves for the point's local coordinates by inverting the two axes, so turned widgets are
  // tested exactly and not by their bounds. A determinant near zero means that the widget has no
  // area, and dividing by it would give useless numbers.
  const float det = axis_x.x * axis_y.y - axis_y.x * axis_x.y;
  if (std::fabs(det) < 1e-12f) return false;
  const Vec2 d = output_point - origin;
  const float u = (d.x * axis_y.y - axis_y.x * d.y) / det;
  const float v = (axis_x.x * d.y - d.x * axis_x.y) / det;
  return u >= 0 && u <= size.x && v >= 0 && v <= size.y;
}

UiPlacement UiRect::place(const GameObject& object, const UiPlacement& parent) {
  const UiRect* rect = object.try_get<UiRect>();
  const Vec2 amin = rect != nullptr ? rect->anchor_min : Vec2{0, 0};
  const Vec2 amax = rect != nullptr ? rect->anchor_max : Vec2{1, 1};
  const Vec2 pivot = rect != nullptr ? rect->pivot : Vec2{0.5f, 0.5f};
  const Vec2 grow = rect != nullptr ? rect->size : Vec2{};
  const Vec2 offset = rect != nullptr ? rect->anchored_position : Vec2{};

  const float inset = rect != nullptr && rect->in_safe_area ? Canvas::side_inset(parent.size) : 0;
  const float inner_w = parent.size.x - 2 * inset;
  const Vec2 lo{inset + amin.x * inner_w, amin.y * parent.size.y};
  const Vec2 hi{inset + amax.x * inner_w, amax.y * parent.size.y};
  // In a parent 200 wide without inset, anchors 0 to 1 and a growth of -20 give a width of 180. A
  // shrink beyond the box ends at 0 instead of a negative size.
  const Vec2 size{std::max(0.0f, hi.x - lo.x + grow.x), std::max(0.0f, hi.y - lo.y + grow.y)};
  const Vec2 at = Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y} + offset +
                  object.local_position.xy();

  // The widget's own axes in the parent's reference pixels: scaled, then turned about the pivot.
  const Vec2 ex = rotate({object.local_scale.x, 0}, object.local_rotation.z);
  const Vec2 ey = rotate({0, object.local_scale.y}, object.local_rotation.z);
  // Steps back from the pivot along the scaled and turned axes, so the pivot stays at `at` under
  // any scale or rotation.
  const Vec2 corner = at - ex * (pivot.x * size.x) - ey * (pivot.y * size.y);

  UiPlacement out;
  out.origin = parent.map(corner);
  out.axis_x = parent.axis_x * ex.x + parent.axis_y * ex.y;
  out.axis_y = parent.axis_x * ey.x + parent.axis_y * ey.y;
  out.size = size;
  return out;
}

UiPlacement UiRect::placement_of(const GameObject& object, int output_width, int output_height) {
  // Placed top-down from the canvas (or the root), without a list of the parents on the way.
  if (object.try_get<Canvas>() != nullptr) return Canvas::placement(output_width, output_height);
  const GameObject* parent = object.parent();
  return place(object, parent == nullptr ? Canvas::placement(output_width, output_height)
                                         : placement_of(*parent, output_width, output_height));
}

}  // namespace kilat
