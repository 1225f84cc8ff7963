#pragma once
// The enemies: the bear that walks the ground, the bat, the flying oni boss and its electric
// ball. The bear and the bat face left, toward the hero; the boss faces the player.
#include "platform/animation_clip.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace art {

/// The bear walking, 4 frames looping; 36 x 34 px (2.25 x 2.125 units), pivot {0.5, 0}: the
/// feet on the bottom centre; about 2 units tall.
[[nodiscard]] const kilat::AnimationClip& bear_walk();
/// The bear's claw swipe: raise, strike, follow through; 3 frames looping, size and pivot as
/// the walk.
[[nodiscard]] const kilat::AnimationClip& bear_attack();
/// The bear struck ("kena"), 1 frame; size and pivot as the walk.
[[nodiscard]] const kilat::AnimationClip& bear_hurt();

/// The bat flapping, 4 frames looping; 20 x 16 px drawn at 48 pixels per unit, because the bat
/// object is scaled by 3 (its facing): on screen 1.25 x 1 units with its body about 0.8 units.
/// Pivot {0.5, 0.5}.
[[nodiscard]] const kilat::AnimationClip& bat_fly();

/// The boss's body hovering, seen from the front (wings, thruster flame), 4 frames looping;
/// 64 x 56 px (4 x 3.5 units), pivot {0.5, 0.5}. Its open claw, where the electric ball charges,
/// sits 1.6 units left of and 1.2 units below the pivot.
[[nodiscard]] const kilat::AnimationClip& boss_body();
/// The boss's oni head, 30 x 28 px (1.875 x 1.75 units), pivot {0.5, 0.5}; place it at
/// `boss_head_offset()` from the body's pivot.
[[nodiscard]] kilat::Sprite boss_head();
/// Where the head's pivot sits from the body's pivot, in units.
[[nodiscard]] kilat::Vec2 boss_head_offset();

/// The electric ball crackling, 4 frames looping; 16 x 16 px (1 x 1 unit), pivot {0.5, 0.5}.
[[nodiscard]] const kilat::AnimationClip& electric_ball();

}  // namespace art
