// Every script reads an upgrade level through one accessor that keeps it in its line's range.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/log.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/upgrade_levels.h"
#include "support/temp_folder.h"

namespace {

using namespace kilat;

TEST(UpgradeLevels, ClampedToTheirLinesRangeAndMissingReadsTheFallback) {
  set_log_quiet(true);
  kilat::testing::TempFolder folder{"kilat-upgrades-"};
  // Declared after the folder so that it is destroyed first: the store's writer thread may still
  // be finishing a file in there until then.
  PrefsStore store(folder.path() + "/prefs.dat");
  struct Case {
    std::string_view key;
    std::optional<int> stored;  // nullopt: no key
    int fallback;
    int read;
  };
  // The range binds the fallback as well as the stored value: a missing lightning key with
  // fallback 99 reads 4. A stored 10 for the shuriken reads 9, and -1 for the sword reads 0.
  const std::vector<Case> cases = {
      {keys::kUpgradeLife, std::nullopt, 0, 0},
      {keys::kUpgradeLife, std::nullopt, 1, 1},
      {keys::kUpgradeLife, 5, 1, 5},
      {keys::kUpgradeShuriken, 9, 0, 9},
      {keys::kUpgradeShuriken, 10, 0, 9},
      {keys::kUpgradeSword, INT_MAX, 0, 9},
      {keys::kUpgradeSword, -1, 0, 0},
      {keys::kUpgradeSword, INT_MIN, 0, 0},
      {keys::kUpgradeKickblast, 4, 0, 4},
      {keys::kUpgradeKickblast, 5, 0, 4},
      {keys::kUpgradeBlastsword, INT_MAX, 0, 4},
      {keys::kUpgradeBlastsword, 2, 0, 2},
      {keys::kUpgradeJutsuLightning, INT_MIN, 0, 0},
      {keys::kUpgradeJutsuLightning, std::nullopt, 99, 4},
      {keys::kTotalSoul, 500, 0, 0},  // not an upgrade: no range at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? std::to_string(*c.stored) : "none"));
    if (c.stored) {
      store.set_int(c.key, *c.stored);
    } else {
      // The rows share one store, so a missing key has to be made missing: otherwise the last
      // lightning row would find the INT_MIN of the row before and read 0, not 4.
      store.delete_key(c.key);
    }
    EXPECT_EQ(keys::upgrade_level(store, c.key, c.fallback), c.read);
  }
  // The sword's last row stored INT_MIN and no later row touches that key, so a clamped 0 written
  // back would show here.
  EXPECT_EQ(store.get_int(keys::kUpgradeSword), INT_MIN) << "reading changes nothing stored";
  set_log_quiet(false);
}

}  // namespace
