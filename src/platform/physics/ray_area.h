#pragma once
// Many rays or circles inside one box, as a row of probes along the ground casts them: the
// colliders that can be met are gathered once, then each ray or circle is tested against those
// few instead of walking Box2D's tree and every collider kept out of it again. Its answers are
// those of PhysicsWorld::raycast and overlap_circle, as of the gathering.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/physics_world.h"

class b2Fixture;

namespace kilat {

class RayArea {
 public:
  /// Gathers the colliders in the mask that reach into the box from `low` to `high`; the
  /// capacity of earlier gatherings is kept.
  void gather(PhysicsWorld& physics, Vec2 low, Vec2 high, std::uint32_t mask);
  /// As PhysicsWorld::raycast for a ray that stays inside the gathered box; of hits equally
  /// close, which one is given is not fixed.
  bool raycast(Vec2 origin, Vec2 direction, float distance, RayHit& hit) const;
  /// Whether a gathered collider overlaps the circle, which stays inside the gathered box.
  [[nodiscard]] bool overlaps_circle(Vec2 centre, float radius) const;

 private:
  struct Candidate {
    b2Fixture* fixture;
    int child;
    float x0, y0, x1, y1;  // the box Box2D keeps for it
  };
  // Box2D's tree members, and those kept out of it, which the world's cast also tries after.
  std::vector<Candidate> in_tree_;
  std::vector<Candidate> detached_;
  std::vector<b2Fixture*> found_;
};

}  // namespace kilat
