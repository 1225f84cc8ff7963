#pragma once
// What a script learns of a trigger contact or a collision: the other collider and its object.
#include <string>

#include "platform/core/math.h"

namespace kilat {

class Collider;
class GameObject;

struct Contact {
  GameObject* other = nullptr;  // exists for the whole call
  Collider* other_collider = nullptr;
  Collider* own_collider = nullptr;
  Vec2 point;   // collisions only: a point of the contact manifold
  Vec2 normal;  // collisions only: from this object toward the other
  [[nodiscard]] const std::string& other_name() const;
  [[nodiscard]] const std::string& other_tag() const;
};

}  // namespace kilat
