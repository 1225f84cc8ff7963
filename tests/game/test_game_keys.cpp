// The game's own store keys, which a full store always makes room for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_keys.h"
#include "state/keys.h"

namespace {

TEST(GameKeys, EveryKeyTheGameWritesAndNothingElse) {
  for (const keys::FirstValue& v : keys::kFirstValues)
    EXPECT_TRUE(keys::is_game_key(v.key)) << v.key;
  // The valid boxes run from 1 to kMissionBoxes inclusive, so 0 and 28 in the list below are the
  // nearest numbers outside the range.
  for (int n = 1; n <= keys::kMissionBoxes; ++n)
    EXPECT_TRUE(keys::is_game_key(keys::mission_box(n))) << n;
  EXPECT_TRUE(keys::is_game_key(keys::kLastDistance));
  EXPECT_TRUE(keys::is_game_key(keys::kStatNewRecord));
  // Near misses first: a leading zero, no number, a trailing letter and an extra digit must each
  // be refused.
  const std::vector<std::string> others = {
      "missionbox0",   "missionbox28", "missionbox01",     "missionbox", "missionbox1x",
      "missionbox100", "Stat_SFX",     "kilat_fullscreen", "coins",      ""};
  for (const std::string& key : others) EXPECT_FALSE(keys::is_game_key(key)) << key;
}

}  // namespace
