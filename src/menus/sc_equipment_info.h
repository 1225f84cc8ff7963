#pragma once
// The equipment screen: when it starts, it shows the hero's six upgrade levels with what each one
// does now, the item stocks and the lifetime statistics, all read from the store. Its texts and
// bars are found by the names of the goods' table ("lvl_life", "info_life", "bar_life",
// "stock_heart", ...) and "stat_...". The back key leaves as the back button "btnBack" does.
#include <string>
#include <string_view>

#include "platform/core/script.h"

class sc_equipment_info : public kilat::Script {
 public:
  void start() override;
  /// The back key leaves as the back button does.
  void frame_step() override;

  /// "Lv.3 / 9", or "Lv.9 MAX" at the top level and above.
  static std::string level_text(int level, int top);

 private:
  void show(std::string_view name, const std::string& text);
};
