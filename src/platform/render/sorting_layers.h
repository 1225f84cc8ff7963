#pragma once
// The drawing layers, back to front. Renderers draw by layer, then by their order within it,
// then by creation. Scene setup names layers; the shuriken's trail draws on "level".
#include <array>
#include <string_view>

namespace kilat {

class SortingLayers {
 public:
  static constexpr std::array<std::string_view, 9> kNames = {"Background", "Far",     "Middle",
                                                             "Default",    "level",   "Enemies",
                                                             "Hero",       "Effects", "Foreground"};

  /// The position of a layer, back (0) to front; an unknown name draws as "Default" (logged once).
  [[nodiscard]] static int index_of(std::string_view name);
  /// True when the layer is one of kNames.
  [[nodiscard]] static bool exists(std::string_view name);
};

}  // namespace kilat
