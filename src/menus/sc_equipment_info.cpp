#include "menus/sc_equipment_info.h"

#include <algorithm>
#include <cmath>

#include "menus/sc_backmenu.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/upgrade_levels.h"

using namespace kilat;

std::string sc_equipment_info::level_text(int level, int top) {
  return "Lv." + std::to_string(level) + (level >= top ? " MAX" : " / " + std::to_string(top));
}

std::string sc_equipment_info::effect(std::string_view line, int level) {
  const auto num = [](int v) { return std::to_string(v); };
  if (line == "life")  // every hit is divided by the endurance, 1 + level / 6
    return "Hits take " + num(static_cast<int>(std::lround(100.0 / (1.0 + level / 6.0)))) +
           "% of their strength";
  if (line == "shuriken")
    return "Hits for " + num(5 + 3 * level) + ", size " + num(10 * (level + 9)) + "%" +
           (level >= 5 ? ", trail" : "");
  if (line == "sword") return "Slash damage +" + num(4 * level) + ", longer reach";
  if (line == "kick")
    return (level > 1 ? "Rush at " : "Key only: rush ") + num(level + 5) + " m/s, damage +" +
           num(12 * level);
  if (line == "blast")
    return level > 1 ? "Hold the sword: a blade, charge x" + num(level)
                     : "Locked until Lv.2: a flying blade";
  if (line == "jutsu")
    return level > 1 ? "Hold the shuriken: thunder +" + num(15 * level)
                     : "Locked until Lv.2: thunder";
  return {};
}

void sc_equipment_info::frame_step() {
  if (input().back_pressed()) find("btnBack")->get<sc_backmenu>()->func_backtomenu();
}

void sc_equipment_info::show(std::string_view name, const std::string& text) {
  find(name)->get<UiText>()->text = text;
}

void sc_equipment_info::start() {
  PrefsStore& store = world().prefs();
  for (const Line& line : kLines) {
    const int level = keys::upgrade_level(store, line.key, 1);
    const std::string n(line.name);
    show("lvl_" + n, level_text(level, line.top));
    show("info_" + n, effect(line.name, level));
    find("bar_" + n)
        ->get<UiImage>()
        ->set_fill_amount(static_cast<float>(level) / static_cast<float>(line.top));
  }
  auto count = [&](std::string_view key) { return std::to_string(store.get_int(key)); };
  show("stock_heart", "x " + count(keys::kItemHeart));
  show("stock_potion", "x " + count(keys::kItemPotion));
  show("stock_bubble", "x " + count(keys::kItemInvisible));
  show("stat_runs", count(keys::kPlayTimes));
  show("stat_deaths", count(keys::kHeroDead));
  show("stat_farthest", count(keys::kMaxDistance) + " m");
  show("stat_bears", count(keys::kKillBear));
  show("stat_bats", count(keys::kKillBat));
  show("stat_bosses", count(keys::kBoss1Kill));
  show("stat_souls", count(keys::kTotalSoul));
  show("stat_crystals", count(keys::kTotalCrystal));
  int claimed = 0;
  for (int n = 1; n <= keys::kMissionBoxes; ++n)
    if (store.get_int(keys::mission_box(n)) != 0) ++claimed;
  show("stat_missions", std::to_string(claimed) + " / " + std::to_string(keys::kMissionBoxes));
}
