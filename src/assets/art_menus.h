#pragma once
// The menus' skin: lacquered plaque buttons, round icon buttons (gear, sound and music on and
// off, rating star, back, close, shop, missions, equipment) and the small icons of the mission
// kinds and upgrade lines. Each picture is a whole image of its own (raw image widgets take
// `sprite.image`); sizes are in pixels of art, to be drawn at a whole multiple; pivots centred.
#include "assets/picture_rows.h"
#include "platform/render/sprite.h"

namespace art {

/// A red lacquer plaque with a gold rim for a labelled button, `width` x `height` px (at least
/// 12 x 12). Cached per size.
[[nodiscard]] kilat::Sprite plaque(int width, int height);
/// The same plaque in jade green, for the buttons that pay or claim.
[[nodiscard]] kilat::Sprite plaque_green(int width, int height);

// clang-format off
#define KILAT_MENUS_PICTURES(CLIP, SPRITE) \
  /* Round icon buttons, 32 x 32 px each, on the same dark disc as the run's controls. */ \
  SPRITE(button_gear) \
  SPRITE(button_music) \
  SPRITE(button_music_mute) \
  SPRITE(button_sfx) \
  SPRITE(button_sfx_mute) \
  SPRITE(button_rate) \
  SPRITE(button_back) \
  SPRITE(button_close) \
  /* The round backing of a sound switch in the gear's panel: a gold ring; 36 x 36 px. */ \
  SPRITE(switch_backing) \
  /* Icons of 16 x 16 px: the shop's purse, the missions' scroll, the equipment's helmet. */ \
  SPRITE(icon_shop) \
  SPRITE(icon_missions) \
  SPRITE(icon_equipment) \
  /* The mission kinds, 16 x 16 px: a bat, a bear's head, the boss's horned mask, a running \
     sandal (runs started), a skull (deaths), a flag (distance). */ \
  SPRITE(icon_bat) \
  SPRITE(icon_bear) \
  SPRITE(icon_boss) \
  SPRITE(icon_run) \
  SPRITE(icon_skull) \
  SPRITE(icon_flag) \
  /* The upgrade lines, 16 x 16 px: a shuriken, a katana, a boot, a glowing blade, a bolt. */ \
  SPRITE(icon_shuriken) \
  SPRITE(icon_sword) \
  SPRITE(icon_kick) \
  SPRITE(icon_blast) \
  SPRITE(icon_bolt) \
  /* A mission's progress bar: its slot 80 x 8 px, and its fill of 76 x 4 px at (2, 2). */ \
  SPRITE(progress_slot) \
  SPRITE(progress_fill) \
  /* A gold check mark for completed missions; 16 x 16 px. */ \
  SPRITE(icon_check) \
  /* end */
// clang-format on
KILAT_MENUS_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
