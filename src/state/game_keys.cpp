/*
 * Accepts a key that has a first value, is one of three written without one, or spells a mission
 * claim exactly. A new key without a first value must join kNotFirstRun to count.
 */
#include "state/game_keys.h"

#include <algorithm>
#include <array>

#include "state/keys.h"

namespace keys {

bool is_game_key(std::string_view key) {
  static constexpr std::array<std::string_view, 3> kNotFirstRun = {kLastDistance, kStatNewRecord,
                                                                   kRunSouls};
  if (std::any_of(kFirstValues.begin(), kFirstValues.end(),
                  [key](const FirstValue& v) { return v.key == key; }) ||
      std::find(kNotFirstRun.begin(), kNotFirstRun.end(), key) != kNotFirstRun.end())
    return true;
  if (!key.starts_with(kMissionBoxPrefix)) return false;
  // "missionbox" and 1 to 27 as mission_box() spells it: no sign, no leading zero.
  const std::string_view number = key.substr(kMissionBoxPrefix.size());
  // Two digits keep n below 100; "missionbox07" fails here, "missionbox28" at the last test.
  if (number.empty() || number.size() > 2 || number.front() == '0') return false;
  int n = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n <= kMissionBoxes;
}

}  // namespace keys
