/*
 * Turns the scrolling level into world-space surface lines and answers height and gap questions
 * from them. A look refills surface_; top and hole_ahead read only that list, so their answers
 * hold for the last look and the stretch given to it. Edge points are converted once per chunk and
 * kept in chunks_, so later looks only have to place them.
 */
#include "autoplay/ground_view.h"

#include <algorithm>

#include "platform/core/world_pose.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_layers.h"

namespace autoplay {

using namespace kilat;

namespace {
// Pieces that meet at a chunk's end may leave a sliver between them that no foot falls into.
constexpr float kSeam = 0.02f;
}  // namespace

// A slot matches only if both address and handle agree. Otherwise a slot is reused once its chunk
// missed the previous look too: at look 5 a slot last marked 3 is free, while one marked 4 may
// still come up in this look. Points are not read again while a slot matches, so changes to a live
// chunk's ground go unnoticed.
GroundView::Chunk& GroundView::chunk_for(GameObject& object) {
  const Obj handle(object);
  Chunk* free = nullptr;
  for (Chunk& c : chunks_) {
    if (c.object == &object && c.handle == handle) return c;
    if (free == nullptr && c.look + 1 < looks_) free = &c;
  }
  if (free == nullptr) free = &chunks_.emplace_back();
  Chunk& chunk = *free;
  chunk.handle = handle;
  chunk.object = &object;
  chunk.lines.clear();
  chunk.seen_x0 = -1e9f;
  chunk.seen_x1 = 1e9f;
  for (const GameObject* piece : object.children()) {
    if (piece->layer() != physics_layers::kGround) continue;
    const auto* edge = piece->try_get<EdgeCollider>();
    if (edge == nullptr || edge->points().size() < 4) continue;
    // The chain runs up the left wall, along the surface and down the right wall: its inner
    // points are the surface.
    const std::vector<Vec2>& points = edge->points();
    const WorldPose pose = world_pose(*piece);
    auto local = [&](Vec2 p) {
      return object.inverse_transform_point(point_in(pose, {p.x, p.y, 0})).xy();
    };
    Vec2 a = local(points[1]);
    for (std::size_t i = 2; i + 1 < points.size(); ++i) {
      const Vec2 b = local(points[i]);
      // Vertical steps are dropped, since top divides by a line's width.
      if (a.x != b.x) chunk.lines.push_back(a.x < b.x ? Segment{a, b} : Segment{b, a});
      a = b;
    }
  }
  return chunk;
}

void GroundView::place(Chunk& chunk, float x0, float x1) {
  if (!chunk.object->active() || chunk.lines.empty()) return;
  const WorldPose pose = world_pose(*chunk.object);
  auto world = [&](Vec2 p) { return point_in(pose, {p.x, p.y, 0}).xy(); };
  chunk.seen_x0 = 1e9f;
  chunk.seen_x1 = -1e9f;
  for (const Segment& line : chunk.lines) {
    Vec2 a = world(line.a);
    Vec2 b = world(line.b);
    // A mirrored chunk reverses the ends, and both queries need a on the left.
    if (b.x < a.x) std::swap(a, b);
    chunk.seen_x0 = std::min(chunk.seen_x0, a.x);
    chunk.seen_x1 = std::max(chunk.seen_x1, b.x);
    if (b.x >= x0 && a.x <= x1) surface_.push_back({a, b});
  }
}

void GroundView::look(const GameObject* level, float x0, float x1) {
  surface_.clear();
  ++looks_;
  if (level == nullptr) return;
  for (GameObject* object : level->children()) {
    Chunk& chunk = chunk_for(*object);
    // Marked at once, so that a later child in the same look cannot take this slot.
    chunk.look = looks_;
    place(chunk, x0, x1);
  }
}

std::optional<float> GroundView::top(float x) const {
  std::optional<float> highest;
  for (const Segment& s : surface_) {
    if (x < s.a.x || x > s.b.x) continue;
    const float y = s.a.y + (s.b.y - s.a.y) * (x - s.a.x) / (s.b.x - s.a.x);
    if (!highest || y > *highest) highest = y;
  }
  return highest;
}

std::optional<Hole> GroundView::hole_ahead(float x, float floor_y, float range) {
  // The stretches of x where some surface is at floor_y or above, then the first gap in them.
  solid_.clear();
  for (const Segment& s : surface_) {
    if (std::max(s.a.y, s.b.y) < floor_y) continue;
    Span span{s.a.x, s.b.x};
    // The line crosses the floor and only its upper part counts: from (0, 0) to (4, 2) with
    // floor_y 1 it is solid from x 2 to 4.
    if (std::min(s.a.y, s.b.y) < floor_y) {
      const float at = s.a.x + (floor_y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
      (s.a.y < floor_y ? span.from : span.to) = at;
    }
    if (span.to >= x && span.from <= x + range) solid_.push_back(span);
  }
  std::sort(solid_.begin(), solid_.end(), [](Span p, Span q) { return p.from < q.from; });
  float reached = x;
  for (const Span& span : solid_) {
    // With x 0 and range 10, spans 0 to 3 and 5 to 12 give a hole from 3 to 5.
    if (span.from > reached + kSeam) return Hole{reached - x, span.from - x};
    reached = std::max(reached, span.to);
    if (reached >= x + range) return std::nullopt;
  }
  return Hole{reached - x, range};
}

}  // namespace autoplay
