#pragma once
// The bat that flies at the hero, facing left.
#include "platform/animation/animation_clip.h"

namespace art {

/// The bat flapping, 4 frames looping; 20 x 16 px drawn at 48 pixels per unit, because the bat
/// object is scaled by 3 (its facing): on screen 1.25 x 1 units with its body about 0.8 units.
/// Pivot {0.5, 0.5}.
[[nodiscard]] const kilat::AnimationClip& bat_fly();

}  // namespace art
