#pragma once
// The hero: a ninja in a dark outfit with a trailing red scarf and a plated headband, facing
// right. Every clip has frames of 32 x 32 pixels (2 x 2 units at 16 pixels per unit) with the
// pivot {0.5, 0}: the hero stands about 1.6 units tall with its feet on the bottom centre.
#include "assets/picture_rows.h"
#include "platform/animation/animation_clip.h"

namespace art {

// clang-format off
#define KILAT_HERO_PICTURES(CLIP, SPRITE) \
  /* Standing and breathing, 4 frames looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_idle, true) \
  /* The run, 8 frames looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_run, true) \
  /* Rising after a jump, 2 frames looping (the scarf flutters); 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_rise, true) \
  /* Falling, 2 frames looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_fall, true) \
  /* The double jump: a forward flip in 4 frames, looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_double_jump, true) \
  /* The air kick: knee up, then the leg out, 3 frames held on the last; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_air_kick, true) \
  /* The hit stagger, 2 frames held on the last; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_hit, true) \
  /* Dying ("mati"): falls over backwards in 5 frames, not looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_dying, true) \
  /* Lying dead, 1 frame; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_dead, true) \
  /* The jutsu pose, hands joined in a sign, 2 frames looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_jutsu_pose, true) \
  /* Calling the thunder, one arm to the sky, 2 frames looping; 2 x 2 units, pivot {0.5, 0}. */ \
  CLIP(hero_thunder_cast, true) \
  /* end */
// clang-format on
KILAT_HERO_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
