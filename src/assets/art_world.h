#pragma once
// The run's world: ground tiles one unit square, the night backdrop in bands that repeat
// sideways without a seam, the moon and the drifting pieces of the sky. Ground tiles have the
// pivot {0, 0} (their lower-left corner), so a tile placed at whole (x, y) fills x..x+1, y..y+1.
#include "assets/picture_rows.h"
#include "platform/render/sprite.h"

namespace art {

/// How many looks the plain ground tiles come in; any variant joins any other.
inline constexpr int kGroundVariants = 3;

/// Grass over earth, the top of the ground; repeats sideways. 16 x 16 px (1 x 1 unit), pivot
/// {0, 0}; its surface is its top edge. `variant` is taken modulo kGroundVariants.
[[nodiscard]] kilat::Sprite ground_top_tile(int variant = 0);
/// Plain earth under the top; repeats every way. 1 x 1 unit, pivot {0, 0}.
[[nodiscard]] kilat::Sprite ground_fill_tile(int variant = 0);
/// Darker earth for the depths; repeats every way, its texture running on from
/// `ground_fill_tile()` above it. 1 x 1 unit, pivot {0, 0}.
[[nodiscard]] kilat::Sprite ground_deep_tile(int variant = 0);
// clang-format off
#define KILAT_WORLD_PICTURES(CLIP, SPRITE) \
  /* The top at the left end of a stretch of ground: the grass curls over the edge. 1 x 1 unit, \
     pivot {0, 0}. */ \
  SPRITE(ground_top_left_tile) \
  /* The top at the right end of a stretch of ground. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(ground_top_right_tile) \
  /* Earth at the left end, under `ground_top_left_tile()`. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(ground_left_tile) \
  /* Earth at the right end, under `ground_top_right_tile()`. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(ground_right_tile) \
  /* A slope rising to the right at 45 degrees: its surface runs from the lower-left corner to the \
     upper-right one; earth fills below it. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(slope_up_tile) \
  /* A slope falling to the right at 45 degrees, from the upper-left corner to the lower-right \
     one. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(slope_down_tile) \
  /* Earth under the foot of a rising slope, where its grass comes down to meet the flat top on the \
     left. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(slope_up_foot_tile) \
  /* Earth under the foot of a falling slope, meeting the flat top on the right. 1 x 1 unit, pivot \
     {0, 0}. */ \
  SPRITE(slope_down_foot_tile) \
  /* A mossy stone block to step on; repeats sideways. 1 x 1 unit, pivot {0, 0}. */ \
  SPRITE(stone_step_tile) \
  /* The night sky with stars, a band that repeats sideways; 256 x 224 px (16 x 14 units: the \
     view's height and the camera's climb), pivot {0.5, 0.5}; opaque, the farthest layer. */ \
  SPRITE(sky_band) \
  /* Far mountains with snowy peaks under the moon, repeating sideways; 320 x 96 px (20 x 6 \
     units), pivot {0.5, 0}: clear above the ridges, solid to the bottom row. */ \
  SPRITE(mountains_band) \
  /* Near hills with a pine forest and a pagoda, repeating sideways; 320 x 80 px (20 x 5 units), \
     pivot {0.5, 0}: clear above the tree tops, solid to the bottom row. */ \
  SPRITE(forest_band) \
  /* The moon with its halo, 64 x 64 px (4 x 4 units), pivot {0.5, 0.5}. */ \
  SPRITE(moon) \
  /* A small drifting cloud, 48 x 20 px (3 x 1.25 units), pivot {0.5, 0.5}. */ \
  SPRITE(cloud_small) \
  /* A large drifting cloud, 80 x 28 px (5 x 1.75 units), pivot {0.5, 0.5}. */ \
  SPRITE(cloud_large) \
  /* A glowing paper sky lantern drifting by, 24 x 24 px (1.5 x 1.5 units) with its glow, pivot \
     {0.5, 0.5}. */ \
  SPRITE(sky_lantern) \
  /* end */
// clang-format on
KILAT_WORLD_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
