#pragma once
// The ground as the player sees it on the screen: where it is, how high, and where it is not.
// A look gathers the ground's edges over a stretch once; the probes then read only those.
#include <optional>

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/ray_area.h"

namespace autoplay {

/// A hole ahead: where its near edge and its far edge are, as distances from `x`.
struct Hole {
  float starts = 0;
  float ends = 0;
};

class GroundView {
 public:
  /// Looks at the ground from x0 to x1, below `from_y` (no deeper than 12 units).
  void look(kilat::World& world, float x0, float x1, float from_y);
  /// The top of the ground at x within the stretch looked at; nothing over a hole.
  [[nodiscard]] std::optional<float> top(float x) const;
  /// The first hole within `range` ahead of x: ground that is missing, or lower than `floor_y`.
  [[nodiscard]] std::optional<Hole> hole_ahead(float x, float floor_y, float range) const;

 private:
  kilat::RayArea area_;  // its capacity is kept from look to look
  float from_y_ = 0;
};

}  // namespace autoplay
