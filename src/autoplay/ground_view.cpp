#include "autoplay/ground_view.h"

#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"

namespace autoplay {

using namespace kilat;

namespace {
constexpr float kLookDepth = 12;
constexpr float kProbeStep = 0.1f;
constexpr float kMargin = 0.1f;  // beyond the stretch, for the rounding of the probes' places
}  // namespace

void GroundView::look(World& world, float x0, float x1, float from_y) {
  from_y_ = from_y;
  area_.gather(world.physics(), {x0 - kMargin, from_y - kLookDepth - kMargin},
               {x1 + kMargin, from_y + kMargin}, layer_mask({physics_layers::kGround}));
}

std::optional<float> GroundView::top(float x) const {
  RayHit hit;
  if (!area_.raycast({x, from_y_}, {0, -1}, kLookDepth, hit)) return std::nullopt;
  return hit.point.y;
}

std::optional<Hole> GroundView::hole_ahead(float x, float floor_y, float range) const {
  std::optional<Hole> hole;
  for (float d = 0; d <= range; d += kProbeStep) {
    const std::optional<float> top_here = top(x + d);
    const bool missing = !top_here || *top_here < floor_y;
    if (!hole && missing) hole = Hole{d, range};
    if (hole && !missing) {
      hole->ends = d;
      break;
    }
  }
  return hole;
}

}  // namespace autoplay
