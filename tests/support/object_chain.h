#pragma once
// A chain of objects, each below the one before, from a table of local transforms: the pose and
// move tests build the same chains to compare the quick paths with the long ones.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace kilat::testing {

struct ChainLevel {
  Vec3 position, rotation, scale;
};

/// Builds the chain, root first, and answers its last object.
inline GameObject& build_chain(World& world, const std::vector<ChainLevel>& chain) {
  GameObject* parent = nullptr;
  for (const ChainLevel& level : chain) {
    GameObject& o = world.create_object("o", parent);
    o.local_position = level.position;
    o.local_rotation = level.rotation;
    o.local_scale = level.scale;
    parent = &o;
  }
  return *parent;
}

}  // namespace kilat::testing
