#pragma once
// The six upgrade levels as every script reads them: clamped to 0 up to their line's top (9 for
// the soul lines, 4 for the crystal lines), so that a store edited by hand (a level of
// 2147483647 or below 0) cannot push a damage formula, a speed or a text past its range.
#include <string_view>

namespace kilat {
class PrefsStore;
}

namespace keys {

inline constexpr int kSoulUpgradeTop = 9;
inline constexpr int kCrystalUpgradeTop = 4;

/// The top level of an upgrade key; 0 for a key that is not an upgrade level.
int upgrade_top(std::string_view key);

/// The stored level of `key` (`fallback` when it is missing), clamped to 0..upgrade_top(key).
int upgrade_level(const kilat::PrefsStore& store, std::string_view key, int fallback = 0);

}  // namespace keys
