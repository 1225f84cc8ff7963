/*
 * Maps each upgrade key to its top level and clamps stored levels on reading, without writing the
 * corrected value back.
 */
#include "state/upgrade_levels.h"

#include <algorithm>

#include "platform/store/prefs_store.h"
#include "state/keys.h"

namespace keys {

int upgrade_top(std::string_view key) {
  if (key == kUpgradeLife || key == kUpgradeShuriken || key == kUpgradeSword)
    return kSoulUpgradeTop;
  if (key == kUpgradeKickblast || key == kUpgradeBlastsword || key == kUpgradeJutsuLightning)
    return kCrystalUpgradeTop;
  return 0;
}

int upgrade_level(const kilat::PrefsStore& store, std::string_view key, int fallback) {
  // The fallback is clamped too. A stored 12 reads as 9 for a soul line, and an unknown key reads
  // as 0.
  return std::clamp(store.get_int(key, fallback), 0, upgrade_top(key));
}

}  // namespace keys
