#pragma once
// The ground as the player sees it on the screen: where it is, how high, and where it is not.
#include <optional>

#include "platform/math.h"
#include "platform/world.h"

namespace autoplay {

/// The top of the ground at world x, looked for from `from_y` downward (no deeper than 12
/// units); nothing over a hole.
std::optional<float> ground_top(kilat::World& world, float x, float from_y);

/// A hole ahead: where its near edge and its far edge are, as distances from `x`.
struct Hole {
  float starts = 0;
  float ends = 0;
};

/// The first hole within `range` ahead of x: ground that is missing, or lower than `floor_y`.
std::optional<Hole> hole_ahead(kilat::World& world, float x, float from_y, float floor_y,
                               float range);

}  // namespace autoplay
