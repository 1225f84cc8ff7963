// The equipment screen shows the store as it is: each upgrade's level and what it does, the item
// stocks, the lifetime statistics and the claimed missions; its back button returns to the menu.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "menus/sc_equipment_info.h"
#include "platform/ui_image.h"
#include "state/keys.h"
#include "test_menu_fixture.h"

namespace {

using namespace kilat;
using kilat::testing::MenuFixture;

class EquipmentTest : public MenuFixture {};

TEST_F(EquipmentTest, ShowsLevelsStocksAndStatisticsFromTheStore) {
  open(scenes::kMainMenu);
  frames(1);
  prefs->set_int(keys::kUpgradeLife, 3);
  prefs->set_int(keys::kUpgradeKickblast, 4);
  prefs->set_int(keys::kUpgradeBlastsword, 2);
  prefs->set_int(keys::kItemPotion, 6);
  prefs->set_int(keys::kMaxDistance, 812);
  prefs->set_int(keys::kBoss1Kill, 3);
  prefs->set_int("missionbox2", 1);
  prefs->set_int("missionbox9", 1);
  open(scenes::kEquipmentMenu);
  frames(1);
  EXPECT_EQ(text_of("lvl_life"), "Lv.3 / 9");
  EXPECT_FLOAT_EQ(object("bar_life").get<UiImage>()->fill_amount(), 3.0f / 9);
  EXPECT_EQ(text_of("info_life"), "Hits take 67% of their strength");  // endurance 1.5
  EXPECT_EQ(text_of("lvl_kick"), "Lv.4 MAX");
  EXPECT_EQ(text_of("info_blast"), "Hold the sword for a blade, charge x2");
  EXPECT_EQ(text_of("info_jutsu"), "Locked until Lv.2: thunder");
  EXPECT_EQ(text_of("stock_potion"), "x 6");
  EXPECT_EQ(text_of("stat_farthest"), "812 m");
  EXPECT_EQ(text_of("stat_bosses"), "3");
  EXPECT_EQ(text_of("stat_missions"), "2 / 27");
}

// Levels edited by hand show as the nearest end of their line's range, in texts and bars.
TEST_F(EquipmentTest, LevelsOutsideTheirRangeShowAsItsEnds) {
  struct Case {
    int stored;
    bool over;
  };
  for (const Case c :
       {Case{INT_MAX, true}, Case{10, true}, Case{-1, false}, Case{INT_MIN, false}}) {
    SCOPED_TRACE(c.stored);
    open(scenes::kMainMenu);
    frames(1);
    for (const auto& line : sc_equipment_info::kLines) prefs->set_int(line.key, c.stored);
    open(scenes::kEquipmentMenu);
    frames(1);
    for (const auto& line : sc_equipment_info::kLines) {
      const int shown = c.over ? line.top : 0;
      const std::string n(line.name);
      EXPECT_EQ(text_of("lvl_" + n), sc_equipment_info::level_text(shown, line.top));
      EXPECT_EQ(text_of("info_" + n), sc_equipment_info::effect(line.name, shown));
      EXPECT_FLOAT_EQ(object("bar_" + n).get<UiImage>()->fill_amount(),
                      static_cast<float>(shown) / static_cast<float>(line.top));
    }
  }
}

TEST_F(EquipmentTest, BackButtonReturnsHalfASecondLater) {
  open(scenes::kEquipmentMenu);
  frames(1);
  click("btnBack");
  seconds(0.45f);
  EXPECT_EQ(world.scene_name(), scenes::kEquipmentMenu);
  seconds(0.1f);
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
}

}  // namespace
