#pragma once
// Ground made of stretches: a surface line of flat runs and slopes, drawn from our tiles
// into one picture per stretch, with an edge collider round its top and sides.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace kit {

/// Surface points left to right; segments may rise or fall at any gentle slope.
struct GroundStretch {
  std::vector<kilat::Vec2> top;
  /// Whether the ground goes on into a neighbour at that end (no edge is drawn there).
  bool joined_left = false;
  bool joined_right = false;
};

/// The depth that every stretch reaches down to, below the view.
inline constexpr float kGroundBottom = -7;

/// Builds one stretch under `parent`: a sprite and a collider tagged "tanah" on the ground layer.
kilat::GameObject& build_ground(kilat::World& world, kilat::GameObject* parent,
                                const GroundStretch& stretch);

}  // namespace kit
