/*
 * Collects the chain of parents in a fixed array, then composes the local values from the root
 * down.
 */
#include "platform/world_pose.h"

#include <array>

#include "platform/game_object.h"

namespace kilat {

WorldPose world_pose(const GameObject& object) {
  constexpr std::size_t kDeepest = 16;
  std::array<const GameObject*, kDeepest> chain{};
  std::size_t depth = 0;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    // A seventeenth level does not fit the array, so deeper objects take the slower walk.
    if (depth == kDeepest) return {object.position(), object.rotation(), object.lossy_scale()};
    chain[depth++] = o;
  }
  const GameObject& root = *chain[depth - 1];
  WorldPose pose{root.local_position, root.local_rotation, root.local_scale};
  // Down from the root, in the order and with the operations of GameObject::transform_point.
  for (std::size_t i = depth - 1; i-- > 0;) {
    const GameObject& o = *chain[i];
    const Vec3 l = o.local_position;
    const Vec3 s = pose.scale;
    // Scaled first, then turned, both by the parent's pose: a local x of 3 under scale 2 is 6
    // before turning. Must precede the rotation's update below.
    const Vec2 t = turned({l.x * s.x, l.y * s.y}, pose.rotation.z);
    pose.position = {pose.position.x + t.x, pose.position.y + t.y, pose.position.z + l.z * s.z};
    pose.rotation = pose.rotation + o.local_rotation;
    pose.scale = {s.x * o.local_scale.x, s.y * o.local_scale.y, s.z * o.local_scale.z};
  }
  return pose;
}

}  // namespace kilat
