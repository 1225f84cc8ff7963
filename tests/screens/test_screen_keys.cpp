// Every screen by keys alone: Enter presses the screen's main button as it opens, without a Tab
// first, and Escape goes back wherever a screen has a way back (the controls screen to the
// equipment screen it is opened from).
#include <gtest/gtest.h>

#include "hero/sc_hero.h"
#include "menus/test_menu_fixture.h"
#include "platform/ui/canvas.h"
#include "scenes/menus/controls_menu.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"

namespace {

using namespace kilat;
using kilat::testing::MenuFixture;

struct KeyCase {
  const char* name;
  std::string_view scene;
  Key key;
  std::string_view leads_to;
  float within;  // seconds from the key to the next scene
};

class ScreenKeysTest : public MenuFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ScreenKeysTest, KeyAtOnceLeadsOn) {
  const KeyCase& c = GetParam();
  open(scenes::kMainMenu);  // the first-run setup, as a player meets every screen
  seconds(1.8f);
  if (c.scene != scenes::kMainMenu) {
    open(c.scene);
    frames(2);
  }
  press_key(c.key);
  seconds(c.within);
  EXPECT_EQ(world.scene_name(), c.leads_to);
  if (c.scene == scenes::kMainMenu) {
    EXPECT_EQ(key(keys::kPlayTimes), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenKeysTest,
    ::testing::Values(
        KeyCase{"MenuEnterPlays", scenes::kMainMenu, Key::Return, scenes::kGameLevel, 1.3f},
        KeyCase{"ShopEnterGoesBack", scenes::kShopMenu, Key::Return, scenes::kMainMenu, 0.6f},
        KeyCase{"MissionsEnterGoesBack", scenes::kMissionMenu, Key::Return, scenes::kMainMenu,
                0.6f},
        KeyCase{"HeroEnterOpensControls", scenes::kEquipmentMenu, Key::Return, kit::kControlsMenu,
                0},
        KeyCase{"HeroEscapeGoesBack", scenes::kEquipmentMenu, Key::Escape, scenes::kMainMenu, 0.6f},
        KeyCase{"ControlsEnterGoesBackToHero", kit::kControlsMenu, Key::Return,
                scenes::kEquipmentMenu, 0.6f},
        KeyCase{"ControlsEscapeGoesBackToHero", kit::kControlsMenu, Key::Escape,
                scenes::kEquipmentMenu, 0.6f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFixture, QuitDialogTakesEnterAsYes) {
  open_main_menu();
  press_key(Key::Escape);
  press_key(Key::Return);
  EXPECT_TRUE(world.quit_requested());
  EXPECT_EQ(key(keys::kPlayTimes), 0) << "the menu's PLAY lies under the dialog";
}

TEST_F(MenuFixture, PauseTakesEnterAsResume) {
  start_run_without_enemies();
  frames(30);
  press_key(Key::Escape);
  ASSERT_TRUE(script<sc_pause_gameplay>(objects::kCanvasPause).statPauseGame);
  press_key(Key::Return);
  EXPECT_FALSE(script<sc_pause_gameplay>(objects::kCanvasPause).statPauseGame);
  EXPECT_FLOAT_EQ(world.time().time_scale, 1);
}

TEST_F(MenuFixture, DeathScreenTakesEnterAsRevive) {
  prefs->set_int(keys::kItemHeart, 1);
  start_run_without_enemies();
  frames(30);
  sc_hero& hero = script<sc_hero>(objects::kHero);
  hero.delayKebal = 100;
  hero.darah_hero = 0.1f;
  world.send(world.find(objects::kHero), messages::kHeroKena, MsgArg{0.3f});
  for (int i = 0; i < 120 && !object(objects::kCanvasDeath).get<Canvas>()->shown(); ++i) frames(1);
  press_key(Key::Return);
  EXPECT_FALSE(hero.statHeroMati);
  EXPECT_EQ(key(keys::kItemHeart), 0);
}

}  // namespace
