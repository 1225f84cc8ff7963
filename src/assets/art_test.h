#pragma once
// The test scene's cast: "rockman", a small robot to try movement with, a training bat that
// homes in on it, and a blob that walks the slopes.
#include "platform/animation/animation_clip.h"

namespace art {

/// Rockman standing, blinking its visor, 2 frames looping; 24 x 24 px (1.5 x 1.5 units), pivot
/// {0.5, 0}: the feet on the bottom centre; about 1.2 units tall, facing right.
[[nodiscard]] const kilat::AnimationClip& rockman_idle();
/// Rockman running, 4 frames looping; size and pivot as the idle.
[[nodiscard]] const kilat::AnimationClip& rockman_run();
/// Rockman rising, 1 frame; size and pivot as the idle.
[[nodiscard]] const kilat::AnimationClip& rockman_jump();
/// Rockman falling, 1 frame; size and pivot as the idle.
[[nodiscard]] const kilat::AnimationClip& rockman_fall();
/// The training bat flapping, 2 frames looping; 16 x 12 px (1 x 0.75 units), pivot {0.5, 0.5},
/// facing left.
[[nodiscard]] const kilat::AnimationClip& test_bat_fly();
/// The slope walker, a green blob that squashes as it goes, 3 frames looping; 16 x 12 px
/// (1 x 0.75 units), pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& slope_blob();

}  // namespace art
