/*
 * Keeps a polygon's points and turns them into one Box2D fixture: set_points only stores them and
 * reports the change, while add_shapes places them, gives up on a set without area and hands the
 * rest to add_fixture.
 */
#include "platform/physics/polygon_collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/os/log.h"

namespace kilat {

namespace {
// Box2D asserts on a hull of fewer than 3 points or without area; test first, as it welds.
bool has_area(const std::array<b2Vec2, PolygonCollider::kMaxPoints>& points, std::size_t count) {
  std::array<b2Vec2, PolygonCollider::kMaxPoints> distinct{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool near_one = std::any_of(distinct.begin(), distinct.begin() + n, [&](b2Vec2 d) {
      // Half of b2_linearSlop, squared like the distance: the same limit within which
      // b2PolygonShape::Set welds points.
      return b2DistanceSquared(d, points[i]) < 0.25f * b2_linearSlop * b2_linearSlop;
    });
    if (!near_one) distinct[n++] = points[i];
  }
  // The cross product is twice a triangle's area: (0,0), (1,0), (0,1) gives 1, points on one line
  // give 0. Fewer than 3 distinct points never reach the test.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      for (std::size_t k = j + 1; k < n; ++k)
        if (std::abs(b2Cross(distinct[j] - distinct[i], distinct[k] - distinct[i])) > 1e-5f)
          return true;
  return false;
}
}  // namespace

void PolygonCollider::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

void PolygonCollider::add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) {
  if (points_.size() > kMaxPoints)
    log_line("PolygonCollider on \"" + object().name() + "\" has " +
             std::to_string(points_.size()) + " points; the first 8 are used");
  const std::size_t count = std::min(points_.size(), kMaxPoints);
  std::array<b2Vec2, kMaxPoints> placed{};
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 p = at.apply(points_[i]);
    placed[i] = {p.x, p.y};
  }
  // Tests the placed points, since those are what Set receives.
  if (!has_area(placed, count)) return;
  b2PolygonShape polygon;
  polygon.Set(placed.data(), static_cast<int32>(count));
  def.shape = &polygon;
  add_fixture(body, def);
}

}  // namespace kilat
