// The game's own store keys, which a full store always makes room for.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "state/game_keys.h"
#include "state/keys.h"

namespace {

TEST(GameKeys, EveryKeyTheGameWritesAndNothingElse) {
  for (const keys::FirstValue& v : keys::kFirstValues)
    EXPECT_TRUE(keys::is_game_key(v.key)) << v.key;
  for (int n = 1; n <= keys::kMissionBoxes; ++n)
    EXPECT_TRUE(keys::is_game_key(keys::mission_box(n))) << n;
  const std::vector<std::string> others = {
      "missionbox0",   "missionbox28", "missionbox01",     "missionbox", "missionbox1x",
      "missionbox100", "Stat_SFX",     "kilat_fullscreen", "coins",      ""};
  for (const std::string& key : others) EXPECT_FALSE(keys::is_game_key(key)) << key;
}

// A key added to keys.h and forgotten here would be the first to give way in a full store.
TEST(GameKeys, EveryKeyNamedInKeysHeaderIsTheGames) {
  std::ifstream in(std::string(KILAT_SOURCE_DIR) + "/src/state/keys.h");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  const std::regex key_line(R"re(inline constexpr std::string_view (k\w+) = "([^"]*)";)re");
  int keys_seen = 0;
  for (std::sregex_iterator it(source.begin(), source.end(), key_line), end; it != end; ++it) {
    if ((*it)[1] == "kMissionBoxPrefix") continue;
    ++keys_seen;
    EXPECT_TRUE(keys::is_game_key((*it)[2].str())) << (*it)[1];
  }
  EXPECT_GT(keys_seen, 20) << "keys.h was not read";
}

}  // namespace
