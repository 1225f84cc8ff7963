#pragma once
// An object's world position, rotation and scale found in one walk up its parents. Asking the
// object for each of them walks the chain once per level and per question; renderers and the
// physics bridge ask for all three of every object every frame.
#include "platform/math.h"

namespace kilat {

class GameObject;

struct WorldPose {
  Vec3 position;
  Vec3 rotation;  // Euler degrees
  Vec3 scale;     // the product of the scales up the chain
};

/// The same numbers as GameObject::position(), rotation() and lossy_scale(), to the last bit.
[[nodiscard]] WorldPose world_pose(const GameObject& object);

/// `v` turned by `deg` degrees, as rotate() does; an angle of 0 costs no sine.
[[nodiscard]] inline Vec2 turned(Vec2 v, float deg) {
  return deg == 0 ? v : rotate(v, deg);
}

}  // namespace kilat
