/*
 * Fills a screen of texts and bars from stored numbers, once, in start(). Each upgrade line
 * supplies its own name, top level and sentence, so a line added to the table also needs its
 * "lvl_", "info_" and "bar_" objects in the scene, and an item its "stock_" text. The back key is
 * handed to the back button's script.
 */
#include "menus/sc_equipment_info.h"

#include "menus/sc_backmenu.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/goods.h"
#include "state/keys.h"

using namespace kilat;

std::string sc_equipment_info::level_text(int level, int top) {
  return "Lv." + std::to_string(level) + (level >= top ? " MAX" : " / " + std::to_string(top));
}

void sc_equipment_info::frame_step() {
  if (input().back_pressed()) find("btnBack")->get<sc_backmenu>()->func_backtomenu();
}

void sc_equipment_info::show(std::string_view name, const std::string& text) {
  find(name)->get<UiText>()->text = text;
}

void sc_equipment_info::start() {
  PrefsStore& store = world().prefs();
  for (const goods::Upgrade* line : goods::kUpgrades) {
    const int level = goods::level(store, *line, 1);
    const std::string n(line->name);
    show("lvl_" + n, level_text(level, line->top));
    show("info_" + n, line->sentence(*line, level));
    // The fill is level over top, so level 3 of 9 fills a third; without the casts the integer
    // division would give 0.
    find("bar_" + n)
        ->get<UiImage>()
        ->set_fill_amount(static_cast<float>(level) / static_cast<float>(line->top));
  }
  auto count = [&](std::string_view key) { return std::to_string(store.get_int(key)); };
  for (const goods::Good* item : goods::kItems)
    show("stock_" + std::string(item->name), "x " + count(item->key));
  show("stat_runs", count(keys::kPlayTimes));
  show("stat_deaths", count(keys::kHeroDead));
  show("stat_farthest", count(keys::kMaxDistance) + " m");
  show("stat_bears", count(keys::kKillBear));
  show("stat_bats", count(keys::kKillBat));
  show("stat_bosses", count(keys::kBoss1Kill));
  show("stat_souls", count(keys::kTotalSoul));
  show("stat_crystals", count(keys::kTotalCrystal));
  int claimed = 0;
  // Boxes are numbered from 1 up to and including kMissionBoxes, and a nonzero value counts as
  // claimed.
  for (int n = 1; n <= keys::kMissionBoxes; ++n)
    if (store.get_int(keys::mission_box(n)) != 0) ++claimed;
  show("stat_missions", std::to_string(claimed) + " / " + std::to_string(keys::kMissionBoxes));
}
