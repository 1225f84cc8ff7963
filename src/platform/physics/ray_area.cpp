/*
 * Answers many circle and ray tests in one region from a single search of the physics world.
 * gather must run first: it collects the fixtures in the mask that reach into the box, those in
 * Box2D's tree and the detached ones in separate lists. overlaps_circle and raycast then look only
 * at these candidates, so shapes outside the gathered box or mask are not found. The candidates
 * hold fixture pointers and boxes taken at that time, so gather again once the world has changed.
 */
#include "platform/physics/ray_area.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace kilat {

namespace {

class Gatherer final : public b2QueryCallback {
 public:
  explicit Gatherer(std::vector<b2Fixture*>& found) : found_(found) {}
  bool ReportFixture(b2Fixture* fixture) override {
    found_.push_back(fixture);
    // True keeps the query going; false would end it at the first fixture.
    return true;
  }

 private:
  std::vector<b2Fixture*>& found_;
};

bool overlaps(const b2AABB& box, float x0, float y0, float x1, float y1) {
  // Touching edges count, so the box of a level or upright ray, which has no height or width, can
  // still overlap.
  return box.lowerBound.x <= x1 && x0 <= box.upperBound.x && box.lowerBound.y <= y1 &&
         y0 <= box.upperBound.y;
}

}  // namespace

void RayArea::gather(PhysicsWorld& physics, Vec2 low, Vec2 high, std::uint32_t mask) {
  physics.sync_changed();
  in_tree_.clear();
  detached_.clear();
  b2AABB area;
  area.lowerBound = {low.x, low.y};
  area.upperBound = {high.x, high.y};
  // A fixture of several children is reported once for each child that reaches in.
  found_.clear();
  Gatherer gatherer(found_);
  physics.b2_->QueryAABB(&gatherer, area);
  // unique drops only neighbours, so equal pointers must be sorted together first.
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  for (b2Fixture* fixture : found_) {
    const auto* collider = reinterpret_cast<const Collider*>(fixture->GetUserData().pointer);
    if ((mask & layer_bit(collider->object().layer())) == 0 || !physics.queryable(*collider))
      continue;
    // The tree searches with enlarged boxes, so a reported fixture's own box, or some of its
    // children's, may still miss the area.
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      const b2AABB& box = fixture->GetAABB(child);
      if (overlaps(area, box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y))
        in_tree_.push_back({fixture, child, box.lowerBound.x, box.lowerBound.y, box.upperBound.x,
                            box.upperBound.y});
    }
  }
  physics.gather_detached(mask, area, physics.near_parts_);
  for (const PhysicsWorld::DetachedPart& part : physics.near_parts_)
    detached_.push_back({part.fixture, 0, part.x0, part.y0, part.x1, part.y1});
}

bool RayArea::overlaps_circle(Vec2 centre, float radius) const {
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  // A negative radius becomes 0, which tests the centre point.
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform origin;
  origin.SetIdentity();
  const float x0 = centre.x - circle.m_radius, x1 = centre.x + circle.m_radius;
  const float y0 = centre.y - circle.m_radius, y1 = centre.y + circle.m_radius;
  for (const std::vector<Candidate>* list : {&in_tree_, &detached_})
    for (const Candidate& c : *list) {
      if (c.x0 > x1 || x0 > c.x1 || c.y0 > y1 || y0 > c.y1) continue;
      if (b2TestOverlap(&circle, 0, c.fixture->GetShape(), c.child, origin,
                        PhysicsWorld::transform_of(*c.fixture->GetBody())))
        return true;
    }
  return false;
}

bool RayArea::raycast(Vec2 origin, Vec2 direction, float distance, RayHit& hit) const {
  const float length = direction.length();
  if (length < 1e-9f || !(distance > 0)) return false;
  // The direction need not be of unit length: (3, 4) with distance 10 ends at origin + (6, 8).
  const Vec2 end = origin + direction * (distance / length);
  b2RayCastInput input;
  input.p1 = {origin.x, origin.y};
  input.p2 = {end.x, end.y};
  b2AABB ray;
  ray.lowerBound = b2Min(input.p1, input.p2);
  ray.upperBound = b2Max(input.p1, input.p2);
  bool found = false;
  // Each part gives its hit as the world's cast does: the tree's members by Box2D's own
  // interpolation, the detached ones after them, as PhysicsWorld::raycast adds them.
  auto cast = [&](const std::vector<Candidate>& candidates, bool tree) {
    for (const Candidate& c : candidates) {
      if (!overlaps(ray, c.x0, c.y0, c.x1, c.y1)) continue;
      // Each hit shortens the ray for the candidates after it, so a later hit is never farther and
      // may replace the earlier one without a comparison. The caller's old fraction is not read
      // before something is found.
      input.maxFraction = found ? hit.fraction : 1.0f;
      b2RayCastOutput out;
      const bool hits =
          tree ? c.fixture->RayCast(&out, input, c.child)
               : c.fixture->GetShape()->RayCast(
                     &out, input, PhysicsWorld::transform_of(*c.fixture->GetBody()), c.child);
      if (!hits) continue;
      const float f = out.fraction;
      const b2Vec2 point =
          tree ? (1.0f - f) * input.p1 + f * input.p2 : input.p1 + f * (input.p2 - input.p1);
      // The fraction covers the whole ray, not the shortened one: 0.4 of a distance of 10 is 4.
      hit = {reinterpret_cast<Collider*>(c.fixture->GetUserData().pointer),
             {point.x, point.y},
             {out.normal.x, out.normal.y},
             f * distance,
             f};
      found = true;
    }
  };
  cast(in_tree_, true);
  cast(detached_, false);
  return found;
}

}  // namespace kilat
