#pragma once
// The user interface skin: round on-screen buttons, bars, item icons, the jutsu panel's sign
// buttons and pictures, panels and currency icons. Every picture is a whole image of its own, so
// raw image widgets can take `sprite.image`; sizes are in pixels of art (16 per unit), to be
// drawn at a whole multiple. Pivots are the centre; the bars' frames say where their fills go.
#include <vector>

#include "assets/picture_rows.h"
#include "platform/render/sprite.h"

namespace art {

// clang-format off
#define KILAT_UI_PICTURES(CLIP, SPRITE) \
  /* The round jump button: a double chevron up; 32 x 32 px. */ \
  SPRITE(button_jump) \
  /* The round air-kick button: a kicking boot with speed lines; 32 x 32 px. */ \
  SPRITE(button_kick) \
  /* The round shuriken button; 32 x 32 px. */ \
  SPRITE(button_shuriken) \
  /* The round sword button: a katana; 32 x 32 px. */ \
  SPRITE(button_sword) \
  /* The round pause button: two bars; 32 x 32 px. */ \
  SPRITE(button_pause) \
  /* The round resume or play button: a triangle; 32 x 32 px. */ \
  SPRITE(button_play) \
  /* The round menu button: a house; 32 x 32 px. */ \
  SPRITE(button_home) \
  /* The life bar's frame with a heart emblem, 112 x 16 px; its fill goes at pixels (18, 4) from \
     its top-left corner, 90 x 8 px. */ \
  SPRITE(life_bar_frame) \
  /* The life bar's fill, red, 90 x 8 px; shown with a horizontal fill from the left. */ \
  SPRITE(life_bar_fill) \
  /* The boss health bar's frame with a horned emblem, 136 x 16 px; its fill goes at pixels \
     (18, 4), 114 x 8 px. */ \
  SPRITE(boss_bar_frame) \
  /* The boss health bar's fill, violet, 114 x 8 px. */ \
  SPRITE(boss_bar_fill) \
  /* The jutsu timer's frame with a lightning emblem, 120 x 12 px; its fill goes at pixels (14, 3), \
     103 x 6 px. */ \
  SPRITE(timer_bar_frame) \
  /* The jutsu timer's fill, from cyan to yellow, 103 x 6 px. */ \
  SPRITE(timer_bar_fill) \
  /* The potion: a red flask; 24 x 24 px. */ \
  SPRITE(potion_icon) \
  /* The bubble shield: a shining bubble; 24 x 24 px. */ \
  SPRITE(bubble_icon) \
  /* The Resurrection Heart: a winged glowing heart; 24 x 24 px. */ \
  SPRITE(heart_icon) \
  /* The soul currency: a blue wisp; 16 x 16 px. */ \
  SPRITE(soul_icon) \
  /* The crystal currency: a violet gem; 16 x 16 px. */ \
  SPRITE(crystal_icon) \
  /* The panel's picture before the first correct sign: the lightning emblem; 48 x 48 px. */ \
  SPRITE(sign_picture_start) \
  /* end */
// clang-format on
KILAT_UI_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

/// The faces of the six hand-sign buttons, one hand sign each, pale so that the white or
/// yellow tint shows and the number drawn over them reads; 32 x 32 px each.
[[nodiscard]] const std::vector<kilat::Sprite>& sign_button_faces();
/// The five hand-sign pictures shown after the first to the fifth correct sign, in that order;
/// 48 x 48 px each.
[[nodiscard]] const std::vector<kilat::Sprite>& sign_pictures();

/// A framed panel of `width` x `height` px (at least 16 x 16): dark indigo with a gold trim and
/// corner studs, built from nine pieces so any size keeps its corners crisp. Cached per size.
[[nodiscard]] kilat::Sprite panel(int width, int height);
/// A plain see-through dark panel of `width` x `height` px (at least 4 x 4) with a thin light
/// edge, for overlays and rows. Cached per size.
[[nodiscard]] kilat::Sprite panel_plain(int width, int height);

}  // namespace art
