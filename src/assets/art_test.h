#pragma once
// The test scene's cast: "rockman", a small robot to try movement with, a training bat that
// homes in on it, and a blob that walks the slopes.
#include "assets/picture_rows.h"
#include "platform/animation/animation_clip.h"

namespace art {

// clang-format off
#define KILAT_TEST_PICTURES(CLIP, SPRITE) \
  /* Rockman standing, blinking its visor, 2 frames looping; 24 x 24 px (1.5 x 1.5 units), pivot \
     {0.5, 0}: the feet on the bottom centre; about 1.2 units tall, facing right. */ \
  CLIP(rockman_idle, true) \
  /* Rockman running, 4 frames looping; size and pivot as the idle. */ \
  CLIP(rockman_run, true) \
  /* Rockman rising, 1 frame; size and pivot as the idle. */ \
  CLIP(rockman_jump, true) \
  /* Rockman falling, 1 frame; size and pivot as the idle. */ \
  CLIP(rockman_fall, true) \
  /* The training bat flapping, 2 frames looping; 16 x 12 px (1 x 0.75 units), pivot {0.5, 0.5}, \
     facing left. */ \
  CLIP(test_bat_fly, true) \
  /* The slope walker, a green blob that squashes as it goes, 3 frames looping; 16 x 12 px \
     (1 x 0.75 units), pivot {0.5, 0}. */ \
  CLIP(slope_blob, true) \
  /* end */
// clang-format on
KILAT_TEST_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
