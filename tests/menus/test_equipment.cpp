// The equipment screen shows the store as it is: each upgrade's level and what it does, the item
// stocks, the lifetime statistics and the claimed missions; its back button returns to the menu.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "menus/sc_equipment_info.h"
#include "menus/test_menu_fixture.h"
#include "platform/backend/font.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "state/goods.h"
#include "state/keys.h"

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
  EXPECT_EQ(text_of("info_blast"), "Hold the sword: a blade, charge x2");
  EXPECT_EQ(text_of("info_jutsu"), "Locked until Lv.2: thunder");
  EXPECT_EQ(text_of("stock_potion"), "x 6");
  EXPECT_EQ(text_of("stat_farthest"), "812 m");
  EXPECT_EQ(text_of("stat_bosses"), "3");
  EXPECT_EQ(text_of("stat_missions"), "2 / 27");
}

// Texts run over their rect's edge where they do not fit: every effect line, at every level up to
// MAX, and every statistic's label must fit the room it has on the panel.
TEST_F(EquipmentTest, EveryEffectLineAndLabelFitsItsRoom) {
  open(scenes::kEquipmentMenu);
  frames(1);
  auto fits = [&](const UiText& t, const std::string& content) {
    const float room = UiRect::placement_of(t.object(), 1280, 720).bounds().w;
    const ImagePtr drawn = render_text(content, t.font_size, t.style, t.align);
    return drawn != nullptr && static_cast<float>(drawn->width()) <= room;
  };
  for (const goods::Upgrade* line : goods::kUpgrades) {
    const UiText& info = *object("info_" + std::string(line->name)).get<UiText>();
    for (int level = 1; level <= line->top; ++level) {
      const std::string said = line->sentence(*line, level);
      EXPECT_TRUE(fits(info, said)) << said;
    }
  }
  for (GameObject* child : object("stats_panel").children())
    if (child->name() == "label") {
      const UiText& label = *child->get<UiText>();
      EXPECT_TRUE(fits(label, label.text)) << label.text;
    }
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
    for (const goods::Upgrade* line : goods::kUpgrades) prefs->set_int(line->key, c.stored);
    open(scenes::kEquipmentMenu);
    frames(1);
    for (const goods::Upgrade* line : goods::kUpgrades) {
      const int shown = c.over ? line->top : 0;
      const std::string n(line->name);
      EXPECT_EQ(text_of("lvl_" + n), sc_equipment_info::level_text(shown, line->top));
      EXPECT_EQ(text_of("info_" + n), line->sentence(*line, shown));
      EXPECT_FLOAT_EQ(object("bar_" + n).get<UiImage>()->fill_amount(),
                      static_cast<float>(shown) / static_cast<float>(line->top));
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
