#pragma once
// The flying oni boss, seen from the front, and its electric ball.
#include "assets/picture_rows.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace art {

// clang-format off
#define KILAT_BOSS_PICTURES(CLIP, SPRITE) \
  /* The boss's body hovering, seen from the front (wings, thruster flame), 4 frames looping; \
     64 x 56 px (4 x 3.5 units). Its pivot, {1.375, 1.214}, lies above the raised claw, 3.5 units \
     right of and 2.5 units above the body's middle: a boss placed at the view's top-right corner \
     shows whole and low enough for the hero's jumps. The open claw, where the electric ball \
     charges, sits 1.6 units left of and 1.2 units below the pivot. */ \
  CLIP(boss_body, true) \
  /* The boss's oni head, 30 x 28 px (1.875 x 1.75 units), pivot {0.5, 0.5}; place it at \
     `boss_head_offset()` from the body's pivot. */ \
  SPRITE(boss_head) \
  /* The electric ball crackling, 4 frames looping; 16 x 16 px (1 x 1 unit), pivot {0.5, 0.5}. */ \
  CLIP(electric_ball, false) \
  /* end */
// clang-format on
KILAT_BOSS_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)
/// Where the middle of the body sits from the body's pivot, in units.
[[nodiscard]] kilat::Vec2 boss_body_centre();
/// Where the head's pivot sits from the body's pivot, in units.
[[nodiscard]] kilat::Vec2 boss_head_offset();

}  // namespace art
