#include "platform/animation/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace kilat {

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::OutExpo:
      // The plain formula stops at 1 - 2^-10; the end is pinned so a tween lands on its value.
      return t >= 1 ? 1.0f : 1 - std::exp2(-10 * t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1;
      return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
    }
  }
  return t;
}

}  // namespace kilat
