#pragma once
// The bear that walks the ground, facing left toward the hero.
#include "platform/animation/animation_clip.h"

namespace art {

/// The bear walking, 4 frames looping; 36 x 34 px (2.25 x 2.125 units), pivot {0.5, 0}: the
/// feet on the bottom centre; about 2 units tall.
[[nodiscard]] const kilat::AnimationClip& bear_walk();
/// The bear's claw swipe: raise, strike, follow through; 3 frames looping, size and pivot as
/// the walk.
[[nodiscard]] const kilat::AnimationClip& bear_attack();
/// The bear struck ("kena"), 1 frame; size and pivot as the walk.
[[nodiscard]] const kilat::AnimationClip& bear_hurt();

}  // namespace art
