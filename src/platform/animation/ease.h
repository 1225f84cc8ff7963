#pragma once
// Ease curves for tweens: each maps the elapsed fraction of a tween to the fraction of its way.
namespace kilat {

enum class Ease {
  Linear,
  OutCubic,
  OutExpo,  // the tweens' default: fast at first, settling gently
  InOutSine,
  OutBack,  // overshoots a little before settling, for buttons and titles
};

/// The eased fraction for t in 0..1 (t is clamped); every ease gives 0 at 0 and exactly 1 at 1.
[[nodiscard]] float ease(Ease curve, float t);

}  // namespace kilat
