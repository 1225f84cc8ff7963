#pragma once
// The menus' skin: lacquered plaque buttons, round icon buttons (gear, sound and music on and
// off, rating star, back, close, shop, missions, equipment) and the small icons of the mission
// kinds and upgrade lines. Each picture is a whole image of its own (raw image widgets take
// `sprite.image`); sizes are in pixels of art, to be drawn at a whole multiple; pivots centred.
#include "platform/render/sprite.h"

namespace art {

/// A red lacquer plaque with a gold rim for a labelled button, `width` x `height` px (at least
/// 12 x 12). Cached per size.
[[nodiscard]] kilat::Sprite plaque(int width, int height);
/// The same plaque in jade green, for the buttons that pay or claim.
[[nodiscard]] kilat::Sprite plaque_green(int width, int height);

/// Round icon buttons, 32 x 32 px each, on the same dark disc as the run's controls.
[[nodiscard]] kilat::Sprite button_gear();
[[nodiscard]] kilat::Sprite button_music();
[[nodiscard]] kilat::Sprite button_music_mute();
[[nodiscard]] kilat::Sprite button_sfx();
[[nodiscard]] kilat::Sprite button_sfx_mute();
[[nodiscard]] kilat::Sprite button_rate();
[[nodiscard]] kilat::Sprite button_back();
[[nodiscard]] kilat::Sprite button_close();
/// The round backing of a sound switch in the gear's panel: a gold ring; 36 x 36 px.
[[nodiscard]] kilat::Sprite switch_backing();

/// Icons of 16 x 16 px: the shop's purse, the missions' scroll, the equipment's helmet.
[[nodiscard]] kilat::Sprite icon_shop();
[[nodiscard]] kilat::Sprite icon_missions();
[[nodiscard]] kilat::Sprite icon_equipment();
/// The mission kinds, 16 x 16 px: a bat, a bear's head, the boss's horned mask, a running
/// sandal (runs started), a skull (deaths), a flag (distance).
[[nodiscard]] kilat::Sprite icon_bat();
[[nodiscard]] kilat::Sprite icon_bear();
[[nodiscard]] kilat::Sprite icon_boss();
[[nodiscard]] kilat::Sprite icon_run();
[[nodiscard]] kilat::Sprite icon_skull();
[[nodiscard]] kilat::Sprite icon_flag();
/// The upgrade lines, 16 x 16 px: a shuriken, a katana, a boot, a glowing blade, a bolt.
[[nodiscard]] kilat::Sprite icon_shuriken();
[[nodiscard]] kilat::Sprite icon_sword();
[[nodiscard]] kilat::Sprite icon_kick();
[[nodiscard]] kilat::Sprite icon_blast();
[[nodiscard]] kilat::Sprite icon_bolt();
/// A mission's progress bar: its slot 80 x 8 px, and its fill of 76 x 4 px at (2, 2).
[[nodiscard]] kilat::Sprite progress_slot();
[[nodiscard]] kilat::Sprite progress_fill();
/// A gold check mark for completed missions; 16 x 16 px.
[[nodiscard]] kilat::Sprite icon_check();

}  // namespace art
