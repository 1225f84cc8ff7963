#pragma once
// The run's closing screens: the death screen's emblem and choices, the game-over screen's blood
// splashes, ink stroke, record ribbon and buttons. Sizes are in pixels of art; the screens draw
// them at 3 reference pixels per art pixel. Pivots are the centre.
#include "assets/picture_rows.h"
#include "platform/render/sprite.h"

namespace art {

/// One of four blood splashes (`which` 0..3, others wrap), each its own shape; 48 x 40 px.
[[nodiscard]] kilat::Sprite blood_splash(int which);
// clang-format off
#define KILAT_SCREENS_PICTURES(CLIP, SPRITE) \
  /* A skull over two crossed kunai: the death screen's emblem; 32 x 28 px. */ \
  SPRITE(death_emblem) \
  /* A brush stroke of red ink that the game-over title sits on; 112 x 22 px. */ \
  SPRITE(ink_stroke) \
  /* A gold ribbon with a star, shown beside a new farthest distance; 20 x 20 px. */ \
  SPRITE(record_star) \
  /* The icons drawn on the plaques, in cream; 16 x 16 px each. */ \
  SPRITE(icon_retry) \
  SPRITE(icon_home) \
  SPRITE(icon_revive) \
  SPRITE(icon_give_up) \
  /* end */
// clang-format on
KILAT_SCREENS_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

/// The faces of the screens' wide buttons.
enum class Plaque { Crimson, Indigo };
/// A wide lacquered button of `width` x `height` px (at least 12 x 12) in a gold trim, lit along
/// its top; the label is text drawn over it. Cached per size and tone.
[[nodiscard]] kilat::Sprite plaque(int width, int height, Plaque tone);

}  // namespace art
