/*
 * Probes the ground layer with downward rays: one ray gives the ground's height, and a row of them
 * finds the first gap and where it closes.
 */
#include "autoplay/ground_view.h"

#include "platform/physics_layers.h"
#include "platform/physics_world.h"

namespace autoplay {

using namespace kilat;

namespace {
constexpr float kLookDepth = 12;
constexpr float kProbeStep = 0.1f;
}  // namespace

std::optional<float> ground_top(World& world, float x, float from_y) {
  RayHit hit;
  if (!world.physics().raycast({x, from_y}, {0, -1}, kLookDepth,
                               layer_mask({physics_layers::kGround}), hit)) {
    return std::nullopt;
  }
  return hit.point.y;
}

std::optional<Hole> hole_ahead(World& world, float x, float from_y, float floor_y, float range) {
  std::optional<Hole> hole;
  for (float d = 0; d <= range; d += kProbeStep) {
    const std::optional<float> top = ground_top(world, x + d, from_y);
    const bool missing = !top || *top < floor_y;
    // Both edges are known only to one 0.1 step; a gap still open at the last probe keeps `range`
    // as its end.
    if (!hole && missing) hole = Hole{d, range};
    if (hole && !missing) {
      hole->ends = d;
      break;
    }
  }
  return hole;
}

}  // namespace autoplay
