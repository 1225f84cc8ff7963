#pragma once
// The player's "reduce flashing" setting, stored under a key of ours, and the one rule by which
// every flash of the game (the thunder, the hurt flash, the invulnerability blink) is softened:
// the flash moves only a third of the way from the look without it.
#include <string_view>

#include "platform/core/math.h"

namespace kilat {

class PrefsStore;

inline constexpr std::string_view kReduceFlashingKey = "kilat_reduce_flashing";

/// True when the player asked for softer flashes (the key holds 1).
[[nodiscard]] bool reduce_flashing(const PrefsStore& prefs);

/// A flashing value as the player wants it: `flash` itself normally; with `reduced`, a third of
/// the way from `rest` (the value without the flash) to `flash`.
[[nodiscard]] float soften_flash(float flash, float rest, bool reduced);
[[nodiscard]] Color soften_flash(Color flash, Color rest, bool reduced);

}  // namespace kilat
