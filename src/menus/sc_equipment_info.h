#pragma once
// The equipment screen: when it starts, it shows the hero's six upgrade levels with what each one
// does now, the item stocks and the lifetime statistics, all read from the store. Its texts and
// bars are found by the names below (`upgrade_names`, "stock_..." and "stat_..."). The back key
// leaves as the back button "btnBack" does.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/script.h"

class sc_equipment_info : public kilat::Script {
 public:
  struct Line {
    std::string_view key;
    std::string_view name;  // "life": the texts "lvl_life" and "info_life", the bar "bar_life"
    int top;
  };
  static constexpr std::array<Line, 6> kLines = {{
      {"upgrade_life", "life", 9},
      {"upgrade_shuriken", "shuriken", 9},
      {"upgrade_sword", "sword", 9},
      {"upgrade_kickblast", "kick", 4},
      {"upgrade_blastsword", "blast", 4},
      {"upgrade_jutsu_lightning", "jutsu", 4},
  }};

  void start() override;
  /// The back key leaves as the back button does.
  void frame_step() override;

  /// What a line's level does in a run, in a short sentence.
  static std::string effect(std::string_view line, int level);
  /// "Lv.3 / 9", or "Lv.9 MAX" at the top level and above.
  static std::string level_text(int level, int top);

 private:
  void show(std::string_view name, const std::string& text);
};
