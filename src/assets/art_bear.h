#pragma once
// The bear that walks the ground, facing left toward the hero.
#include "assets/picture_rows.h"
#include "platform/animation/animation_clip.h"

namespace art {

// clang-format off
#define KILAT_BEAR_PICTURES(CLIP, SPRITE) \
  /* The bear walking, 4 frames looping; 36 x 34 px (2.25 x 2.125 units), pivot {0.5, 0}: the \
     feet on the bottom centre; about 2 units tall. */ \
  CLIP(bear_walk, true) \
  /* The bear's claw swipe: raise, strike, follow through; 3 frames looping, size and pivot as \
     the walk. */ \
  CLIP(bear_attack, true) \
  /* The bear struck ("kena"), 1 frame; size and pivot as the walk. */ \
  CLIP(bear_hurt, true) \
  /* end */
// clang-format on
KILAT_BEAR_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
