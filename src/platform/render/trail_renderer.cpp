/*
 * Records an object's path in a fixed ring and draws it as a strip of quads. advance_effect ages
 * the points, drops expired ones and adds the current position when it is far enough from the
 * last. Bounds and drawing read the ring from the newest point back, with the object's present
 * position as the leading end.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace kilat {

TrailRenderer::TrailRenderer(std::size_t max_points) : points_(max_points) {}

const TrailRenderer::Point& TrailRenderer::newest(std::size_t k) const {
  // head_ is one past the newest point. Adding n first keeps the unsigned index from wrapping:
  // with n = 64 and head_ = 0, k = 0 gives slot 63.
  const std::size_t n = points_.size();
  return points_[(head_ + n - 1 - k) % n];
}

void TrailRenderer::advance_effect(float dt) {
  // An empty ring must leave here, before the modulo by n.
  if (points_.empty() || time <= 0) {
    count_ = 0;
    return;
  }
  const std::size_t n = points_.size();
  // All points age by the same dt, so the expired ones gather at the old end and dropping can stop
  // at the first younger one.
  for (std::size_t k = 0; k < count_; ++k) points_[(head_ + n - 1 - k) % n].age += dt;
  while (count_ > 0 && newest(count_ - 1).age > time) --count_;
  const Vec2 here = object().position().xy();
  if (count_ == 0 || (newest(0).position - here).length() >= min_vertex_distance) {
    points_[head_] = {here, 0};
    head_ = (head_ + 1) % n;
    count_ = std::min(count_ + 1, n);
  }
}

Rect TrailRenderer::world_bounds() const {
  const Vec2 here = object().position().xy();
  // The strip reaches half its width to each side of the path, so the box is padded by the larger
  // half.
  const float half = std::max(width_start, width_end) * 0.5f;
  float x0 = here.x, x1 = here.x, y0 = here.y, y1 = here.y;
  for (std::size_t k = 0; k < count_; ++k) {
    const Vec2 p = newest(k).position;
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half};
}

void TrailRenderer::draw(Graphics& graphics, const CameraView& view) const {
  if (count_ == 0 || time <= 0) return;
  // The ribbon runs from the object itself through the remembered points, newest first.
  const Vec2 here = object().position().xy();
  // A point just recorded lies on the object; skipping it avoids a first segment of no length.
  const std::size_t skip = (newest(0).position - here).length() < 1e-6f ? 1 : 0;
  const std::size_t vertices = 1 + count_ - skip;
  if (vertices < 2) return;
  auto position = [&](std::size_t i) { return i == 0 ? here : newest(i - 1 + skip).position; };
  auto fraction = [&](std::size_t i) {
    return i == 0 ? 0.0f : std::clamp(newest(i - 1 + skip).age / time, 0.0f, 1.0f);
  };
  // Each vertex's side offset is perpendicular to the line through its neighbours.
  auto side = [&](std::size_t i) {
    const Vec2 d = position(i == 0 ? 0 : i - 1) - position(std::min(i + 1, vertices - 1));
    const float len = d.length();
    const Vec2 normal = len > 1e-6f ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
    return normal * (lerp(width_start, width_end, fraction(i)) * 0.5f);
  };
  Vec2 side_a = side(0);
  for (std::size_t i = 0; i + 1 < vertices; ++i) {
    const Vec2 a = position(i), b = position(i + 1);
    const Vec2 side_b = side(i + 1);
    const Color c = clamped(lerp(color_start, color_end, (fraction(i) + fraction(i + 1)) * 0.5f));
    if (c.a > 0) {
      const Quad q{view.to_screen(a + side_a), view.to_screen(b + side_b),
                   view.to_screen(b - side_b), view.to_screen(a - side_a)};
      graphics.fill(q, c, blend);
    }
    // Neighbouring quads share this offset, so their edges meet without a gap.
    side_a = side_b;
  }
}

void TrailRenderer::on_enabled_changed() {
  // Otherwise the ribbon would stretch from the old positions to wherever the object is when
  // enabled again.
  if (!enabled()) count_ = 0;
}

}  // namespace kilat
