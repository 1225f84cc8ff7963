/*
 * Turns layer names into sort positions by searching the fixed list, with one default position for
 * unknown names.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/log.h"

namespace kilat {

namespace {

constexpr int kDefaultIndex = 3;
// Stops the build if the list changes so that index 3 is another layer.
static_assert(SortingLayers::kNames[kDefaultIndex] == "Default");

}  // namespace

int SortingLayers::index_of(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  // A misspelt layer would otherwise log every frame.
  static std::vector<std::string> reported;
  // The match is exact, so "default" counts as unknown and is reported once.
  if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
    reported.emplace_back(name);
    log_line("sorting layer \"" + std::string(name) + "\" does not exist; drawn as \"Default\"");
  }
  return kDefaultIndex;
}

bool SortingLayers::exists(std::string_view name) {
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace kilat
