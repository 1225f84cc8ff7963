#pragma once
// The bat that flies at the hero, facing left.
#include "assets/picture_rows.h"
#include "platform/animation/animation_clip.h"

namespace art {

// clang-format off
#define KILAT_BAT_PICTURES(CLIP, SPRITE) \
  /* The bat flapping, 4 frames looping; 20 x 16 px drawn at 48 pixels per unit, because the bat \
     object is scaled by 3 (its facing): on screen 1.25 x 1 units with its body about 0.8 units. \
     Pivot {0.5, 0.5}. */ \
  CLIP(bat_fly, true) \
  /* end */
// clang-format on
KILAT_BAT_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
