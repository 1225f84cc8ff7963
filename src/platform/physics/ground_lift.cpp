/*
 * Finds how far a sunken body must rise, without moving it. The body's solid shapes give a search
 * region, the world query hands over the fixtures in it, and each pair that passes the filters is
 * measured where the body is and again at `reach` above. Pairs that are sunk here but free up
 * there are cast back down, and the largest rise wins.
 */
#include "platform/physics/ground_lift.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

namespace kilat {
namespace {

template <class F>
class Collect final : public b2QueryCallback {
 public:
  explicit Collect(F& each) : each_(each) {}
  bool ReportFixture(b2Fixture* fixture) override {
    each_(fixture);
    // Returning true keeps the query going; false would end it at the first fixture.
    return true;
  }

 private:
  F& each_;
};

float distance(const b2DistanceProxy& a, const b2Transform& at_a, const b2DistanceProxy& b,
               const b2Transform& at_b) {
  b2DistanceInput in;
  in.proxyA = a;
  in.proxyB = b;
  in.transformA = at_a;
  in.transformB = at_b;
  // Radii are left out, so the result is the distance between the cores, and the caller compares
  // it with the sum of the two radii.
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance;
}

}  // namespace

float lift_out_of(b2World& world, b2Body& body, b2ContactFilter& filter, float reach) {
  const b2Transform here = body.GetTransform();
  b2Transform above = here;
  above.p.y += reach;
  b2AABB region;
  bool solid = false;
  for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext())
    for (int child = 0; !f->IsSensor() && child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, here, child);
      box.upperBound.y += reach;
      if (solid) region.Combine(box);
      // The first box seeds the region, which has no value to combine with until then.
      if (!solid) region = box;
      solid = true;
    }
  if (!solid) return 0;

  float lift = 0;
  bool too_deep = false;
  // Every pair of shapes that has sunk in: the highest first touch on the way down from above
  // is where the body comes out.
  auto sunk_pair = [&](const b2DistanceProxy& ground, const b2Transform& at,
                       const b2DistanceProxy& own) {
    // Two polygons, each with a skin of two slops, touch at a core distance of four slops and
    // count as sunk below two.
    const float touching = ground.m_radius + own.m_radius;
    // A resting contact keeps them about one slop inside each other; two or more is sunk in.
    if (distance(ground, at, own, here) >= touching - 2 * b2_linearSlop) return;
    if (distance(ground, at, own, above) < touching - b2_linearSlop) {
      too_deep = true;
      return;
    }
    b2ShapeCastInput cast;
    cast.proxyA = ground;
    cast.proxyB = own;
    cast.transformA = at;
    cast.transformB = above;
    // The ground stays put while the body's shape moves down from `above` to where it is now.
    cast.translationB = {0, -reach};
    b2ShapeCastOutput hit;
    // lambda is the part of the way covered before touching: with reach 2 and lambda 0.75 the
    // shape came down 1.5, so the lift is 0.5.
    if (b2ShapeCast(&hit, &cast)) lift = std::max(lift, reach * (1 - hit.lambda));
  };
  // The query may report a chain fixture more than once; repeats are harmless, as lift only keeps
  // the maximum.
  auto each = [&](b2Fixture* other) {
    const b2Body* owner = other->GetBody();
    if (owner == &body || other->IsSensor() || owner->GetType() == b2_dynamicBody) return;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
      if (f->IsSensor() || !filter.ShouldCollide(f, other)) continue;
      for (int g = 0; g < other->GetShape()->GetChildCount(); ++g)
        for (int o = 0; o < f->GetShape()->GetChildCount(); ++o) {
          // Boxes apart (each with its shape's skin) keep the shapes further apart than sunk.
          b2AABB own_box;
          f->GetShape()->ComputeAABB(&own_box, here, o);
          if (!b2TestOverlap(other->GetAABB(g), own_box)) continue;
          b2DistanceProxy ground, own;
          ground.Set(other->GetShape(), g);
          own.Set(f->GetShape(), o);
          sunk_pair(ground, owner->GetTransform(), own);
        }
    }
  };
  Collect collect(each);
  world.QueryAABB(&collect, region);
  // One pair that is too deep cancels the lift found for the others.
  return too_deep ? 0 : lift;
}

}  // namespace kilat
