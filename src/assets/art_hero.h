#pragma once
// The hero: a ninja in a dark outfit with a trailing red scarf and a plated headband, facing
// right. Every clip has frames of 32 x 32 pixels (2 x 2 units at 16 pixels per unit) with the
// pivot {0.5, 0}: the hero stands about 1.6 units tall with its feet on the bottom centre.
#include "platform/animation/animation_clip.h"

namespace art {

/// Standing and breathing, 4 frames looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_idle();
/// The run, 8 frames looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_run();
/// Rising after a jump, 2 frames looping (the scarf flutters); 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_rise();
/// Falling, 2 frames looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_fall();
/// The double jump: a forward flip in 4 frames, looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_double_jump();
/// The air kick: knee up, then the leg out, 3 frames held on the last; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_air_kick();
/// The hit stagger, 2 frames held on the last; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_hit();
/// Dying ("mati"): falls over backwards in 5 frames, not looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_dying();
/// Lying dead, 1 frame; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_dead();
/// The jutsu pose, hands joined in a sign, 2 frames looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_jutsu_pose();
/// Calling the thunder, one arm to the sky, 2 frames looping; 2 x 2 units, pivot {0.5, 0}.
[[nodiscard]] const kilat::AnimationClip& hero_thunder_cast();

}  // namespace art
