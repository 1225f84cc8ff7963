#pragma once
// An object's world position, rotation and scale found in one walk up its parents. Asking the
// object for each of them walks the chain once per level and per question; renderers and the
// physics bridge ask for all three of every object every frame.
#include <cstdint>

#include "platform/core/math.h"

namespace kilat {

class GameObject;
class World;

struct WorldPose {
  Vec3 position;
  Vec3 rotation;  // Euler degrees
  Vec3 scale;     // the product of the scales up the chain
};

/// What GameObject::position(), rotation() and lossy_scale() answer, in one walk.
[[nodiscard]] WorldPose world_pose(const GameObject& object);

/// Engine passes that move no object (the physics sync, visibility, drawing) open one: while it
/// lives, world_pose() remembers each object's answer, so a parent shared by many renderers is
/// worked out once. Call forget() after anything that may move an object,
/// such as a script answering an event.
class PoseMemo {
 public:
  explicit PoseMemo(World& world);
  PoseMemo(const PoseMemo&) = delete;
  PoseMemo& operator=(const PoseMemo&) = delete;
  ~PoseMemo();
  void forget();
  /// What world_pose() answers, without the copy: valid until forget() or the memo closes.
  [[nodiscard]] const WorldPose& of(const GameObject& object) const;

 private:
  static const WorldPose& remembered(const GameObject& object, std::uint64_t epoch);
  friend WorldPose world_pose(const GameObject& object);

  World& world_;
};

/// `v` turned by `deg` degrees, as rotate() does; an angle of 0 costs no sine.
[[nodiscard]] inline Vec2 turned(Vec2 v, float deg) {
  return deg == 0 ? v : rotate(v, deg);
}

/// A point given in the space of an object at `pose`, in world coordinates.
[[nodiscard]] inline Vec3 point_in(const WorldPose& pose, Vec3 local) {
  const Vec3 s = pose.scale;
  const Vec2 t = turned({local.x * s.x, local.y * s.y}, pose.rotation.z);
  return {pose.position.x + t.x, pose.position.y + t.y, pose.position.z + local.z * s.z};
}

}  // namespace kilat
