// The main menu: the first-run setup against stores that already hold some keys, the title and
// buttons growing in, the sound switches and the gear's panel, the run started after 1.2 s with
// "play_times" counted per press, the quit dialog on the back key, the store page, and the menu
// music that lives across menu screens and ends when a run starts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/art_menus.h"
#include "menus/sc_audio_mainmenu.h"
#include "menus/sc_mainmenu.h"
#include "menus/test_menu_fixture.h"
#include "platform/ads/banner_ad.h"
#include "platform/app/command_line.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "screens/sc_ads_main.h"
#include "state/keys.h"

namespace {

using Prefs = std::map<std::string, int, std::less<>>;

using namespace kilat;
using kilat::testing::MenuFixture;

class MainMenuTest : public MenuFixture {
 protected:
  AudioPlayer& music() { return *object(objects::kSoundCont).get<AudioPlayer>(); }
  AudioPlayer& menu_player() { return *object("mainmenu").get<AudioPlayer>(); }
};

// ---------------------------------------------------------------- first-run setup

struct FirstRunCase {
  const char* name;
  Prefs before;
  Prefs after;  // besides the first values of every missing key
  const char* why;
};

// Every first value; the 27 boxes only when the first box is missing.
Prefs first_values(bool with_boxes) {
  Prefs all;
  for (const keys::FirstValue& v : keys::kFirstValues) all[std::string(v.key)] = v.value;
  if (with_boxes)
    for (int n = 1; n <= keys::kMissionBoxes; ++n) all[keys::mission_box(n)] = 0;
  return all;
}

class FirstRunTest : public MainMenuTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRunTest, WritesOnlyMissingKeysAndKeepsEveryPresentOne) {
  const FirstRunCase& c = GetParam();
  for (const auto& [k, v] : c.before) prefs->set_int(k, v);
  Prefs expected = first_values(!c.before.contains("missionbox1"));
  for (const auto& [k, v] : c.before) expected[k] = v;
  for (const auto& [k, v] : c.after) expected[k] = v;
  for (int start = 0; start < 3; ++start) {  // any number of starts changes nothing more
    open(scenes::kMainMenu);
    frames(1);
    EXPECT_EQ(prefs->snapshot(), expected) << c.why;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, FirstRunTest,
    ::testing::Values(
        FirstRunCase{"Empty", {}, {}, "a fresh install gets every first value and no record keys"},
        FirstRunCase{"KeepsBoughtLevelAndSilence",
                     {{"upgrade_sword", 5}, {"stat_music", 0}, {"total_soul", 40}},
                     {},
                     "present keys are never rewritten"},
        FirstRunCase{"HeartMissingBesideSouls",
                     {{"total_soul", 900}, {"missionbox1", 1}},
                     {},
                     "the missing item stock is created with 0"},
        FirstRunCase{"FirstBoxDecidesForAll",
                     {{"missionbox1", 1}, {"missionbox5", 1}},
                     {},
                     "only the first box is tested: the others stay missing (and read 0)"},
        FirstRunCase{"NoFirstBoxResetsAll",
                     {{"missionbox5", 1}, {"missionbox27", 1}},
                     {{"missionbox5", 0}, {"missionbox27", 0}},
                     "without the first box all 27 are written with 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first-box rule leaves the other boxes missing rather than creating them.
TEST_F(MainMenuTest, PresentFirstBoxCreatesNoOtherBox) {
  prefs->set_int("missionbox1", 1);
  open(scenes::kMainMenu);
  frames(1);
  EXPECT_FALSE(prefs->has_key("missionbox12"));
  EXPECT_FALSE(prefs->has_key(keys::kLastDistance));
  EXPECT_FALSE(prefs->has_key(keys::kStatNewRecord));
}

TEST_F(MainMenuTest, StartSetsTimeScaleAndShowsTheFarthestDistance) {
  world.time().time_scale = 0;  // left paused by a run's menu button
  prefs->set_int(keys::kMaxDistance, 1234);
  open(scenes::kMainMenu);
  frames(1);
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_EQ(text_of(objects::kTxtFarDistance), "Farthest distance : 1234m");
}

// ---------------------------------------------------------------- the title

TEST_F(MainMenuTest, ButtonsVanishThenGrowInAfterTheTitle) {
  open(scenes::kMainMenu);
  frames(2);
  for (auto name : {objects::kBtnStartGames, objects::kBtnEquipment, objects::kBtnRate})
    EXPECT_EQ(object(name).local_scale.x, 0) << name;
  EXPECT_EQ(object(objects::kWord2).local_scale.x, 0);  // waits out its delay unseen
  seconds(0.9f);  // word1 0.4 s; word2 0.5 s + 0.4 s, then "munculkan_button"
  EXPECT_FLOAT_EQ(object(objects::kWord2).local_scale.x, 1);
  seconds(0.3f);
  EXPECT_FLOAT_EQ(object(objects::kBtnStartGames).local_scale.x, 1);
  EXPECT_LT(object(objects::kBtnRate).local_scale.x, 1);  // 0.4 s later than the start button
  seconds(0.5f);
  EXPECT_FLOAT_EQ(object(objects::kBtnRate).local_scale.y, 1);
}

// ---------------------------------------------------------------- sound

TEST_F(MainMenuTest, SwitchesShowTheStoredSettingAndFlipIt) {
  prefs->set_int(keys::kStatSfx, 0);
  open_main_menu();
  EXPECT_EQ(menu_player().volume, 0);
  EXPECT_EQ(object(objects::kBtnSfx).get<UiImage>()->sprite.image, art::button_sfx_mute().image);
  click(objects::kBtnGear);
  seconds(1);  // the panel slides out
  click(objects::kBtnSfx);
  EXPECT_EQ(key(keys::kStatSfx), 1);
  EXPECT_EQ(menu_player().volume, 1);  // the next click is heard
  EXPECT_EQ(object(objects::kBtnSfx).get<UiImage>()->sprite.image, art::button_sfx().image);

  ASSERT_TRUE(music().is_playing());
  click(objects::kBtnMusic);
  EXPECT_EQ(key(keys::kStatMusic), 0);
  EXPECT_EQ(music().volume, 0);
  EXPECT_TRUE(music().is_playing());  // silent, not stopped: it goes on where it has got to
  click(objects::kBtnMusic);
  EXPECT_EQ(music().volume, 1);
}

TEST_F(MainMenuTest, GearOpensAndClosesThePanel) {
  open_main_menu();
  EXPECT_FALSE(object(objects::kBgBtnSfx).get<UiRawImage>()->enabled());
  click(objects::kBtnGear);
  for (auto name : {objects::kBgBtnSfx, objects::kBgBtnMusic})
    EXPECT_TRUE(object(name).get<UiRawImage>()->enabled()) << name;
  for (auto name : {objects::kBtnSfx, objects::kBtnMusic})
    EXPECT_TRUE(object(name).get<UiImage>()->enabled()) << name;
  // It slides out of the gear: it starts at y 0 and is back at its place after 1 s.
  EXPECT_GT(object(objects::kBgBtnMusic).position().y, -196);
  seconds(1.1f);
  EXPECT_FLOAT_EQ(object(objects::kBgBtnMusic).position().y, -196);
  click(objects::kBtnGear);
  EXPECT_FALSE(object(objects::kBgBtnMusic).get<UiRawImage>()->enabled());
  EXPECT_FALSE(object(objects::kBtnMusic).get<UiImage>()->enabled());
}

// ---------------------------------------------------------------- navigation

TEST_F(MainMenuTest, StartCountsOnePlayAndLoadsTheRunAfterOnePointTwoSeconds) {
  prefs->set_int(keys::kPlayTimes, 4);
  open_main_menu();
  click(objects::kBtnStartGames);
  click(objects::kBtnStartGames);  // a second press in the wait counts no run never played
  click("btnShop");                // nor does another way out drop the run counted
  EXPECT_EQ(key(keys::kPlayTimes), 5);
  frames(67);  // the first press was in the 2nd frame: 72 frames later, less one
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
  frames(1);
  EXPECT_EQ(world.scene_name(), scenes::kGameLevel);
  EXPECT_FALSE(world.find(objects::kSoundCont));  // the run has its own music
}

// Every way out takes the banner off first: equipment and shop at the press, missions in its
// routine before the wait, the run at the press.
TEST_F(MainMenuTest, LeavingTheMenuDestroysTheBannerFirst) {
  for (const char* way : {"btnStartGames", "btnEquipment", "btnShop", "btnMission"}) {
    open_main_menu();
    const auto banner = object(objects::kMainCamera).get<sc_ads_main>()->bannerView;
    ASSERT_TRUE(banner) << way;
    EXPECT_FALSE(banner->is_destroyed()) << way;
    click(way);
    EXPECT_TRUE(banner->is_destroyed()) << way;
  }
}

TEST_F(MainMenuTest, MissingPlayCounterCountsFromZero) {
  open_main_menu();
  prefs->delete_key(keys::kPlayTimes);
  click(objects::kBtnStartGames);
  EXPECT_EQ(key(keys::kPlayTimes), 1);
}

TEST_F(MainMenuTest, MusicPlayerSurvivesMenuLoadsAndRestartsAfterARun) {
  open_main_menu();
  const Obj player = world.find(objects::kSoundCont);
  open(scenes::kMainMenu);  // the new copy removes itself
  frames(2);
  EXPECT_TRUE(world.find(objects::kSoundCont) == player);
  EXPECT_EQ(world.find_all_scripts<sc_audio_mainmenu>().size(), 1u);
  EXPECT_TRUE(music().is_playing());

  seconds(1.8f);
  click(objects::kBtnStartGames);
  seconds(1.3f);
  ASSERT_EQ(world.scene_name(), scenes::kGameLevel);
  open(scenes::kMainMenu);
  frames(1);
  ASSERT_TRUE(world.find(objects::kSoundCont));
  EXPECT_FALSE(world.find(objects::kSoundCont) == player);  // a fresh player from the start
  EXPECT_TRUE(music().is_playing());
}

// ---------------------------------------------------------------- quit and store page

TEST_F(MainMenuTest, BackKeyAsksBeforeQuitting) {
  open_main_menu();
  Canvas& dialog = *object(objects::kCanvasQuit).get<Canvas>();
  EXPECT_FALSE(dialog.enabled());
  press_key(Key::Escape);
  EXPECT_TRUE(dialog.enabled());
  click("btnQuitNo");
  EXPECT_FALSE(dialog.enabled());
  press_key(Key::Escape);
  EXPECT_TRUE(dialog.enabled());
  EXPECT_FALSE(world.quit_requested());
  click("btnQuitYes");
  EXPECT_TRUE(world.quit_requested());
}

TEST_F(MainMenuTest, BackKeyInTheDialogAnswersNo) {
  open_main_menu();
  Canvas& dialog = *object(objects::kCanvasQuit).get<Canvas>();
  press_key(Key::Escape);
  ASSERT_TRUE(dialog.enabled());
  press_key(Key::Escape);
  EXPECT_FALSE(dialog.enabled());
  EXPECT_FALSE(world.quit_requested());
}

// Once a way out is chosen, the back key asks nothing and Yes quits nothing: the way chosen
// is taken.
TEST_F(MainMenuTest, AWayOutChosenTakesNoQuitDialogNorQuit) {
  for (const char* way : {"btnStartGames", "btnShop", "btnMission"}) {
    open_main_menu();
    click(way);
    press_key(Key::Escape);
    EXPECT_FALSE(object(objects::kCanvasQuit).get<Canvas>()->enabled()) << way;
    script<sc_mainmenu>("mainmenu").func_quit_game();
    EXPECT_FALSE(world.quit_requested()) << way;
    seconds(1.3f);
    EXPECT_NE(world.scene_name(), scenes::kMainMenu) << way;
  }
}

TEST_F(MainMenuTest, YesTakesNoOtherWayOut) {
  open_main_menu();
  press_key(Key::Escape);
  click("btnQuitYes");
  ASSERT_TRUE(world.quit_requested());
  script<sc_mainmenu>("mainmenu").btnStartClick();
  EXPECT_EQ(key(keys::kPlayTimes), 0);
}

TEST_F(MainMenuTest, RatingButtonOpensTheStorePage) {
  open_main_menu();
  click(objects::kBtnRate);
  EXPECT_TRUE(log.contains("open url: market://details?id=" KILAT_PACKAGE_ID));
}

// ---------------------------------------------------------------- developer tools

TEST_F(MainMenuTest, DeveloperToolsWriteOnlyTheirKeys) {
  open(scenes::kMainMenu);
  frames(1);
  for (const keys::FirstValue& v : keys::kFirstValues) prefs->set_int(v.key, 7);
  prefs->set_int("missionbox3", 1);
  const auto before = prefs->snapshot();
  auto changed = [&] {
    Prefs diff;
    for (const auto& [k, v] : prefs->snapshot())
      if (before.at(k) != v) diff[k] = v;
    return diff;
  };
  sc_mainmenu::reset_soul_and_crystal(*prefs);
  EXPECT_EQ(changed(), (Prefs{{"total_crystal", 0}, {"total_soul", 0}}));
  sc_mainmenu::cheat_soul_and_crystal(*prefs);
  EXPECT_EQ(changed(), (Prefs{{"total_crystal", 1000}, {"total_soul", 10000}}));
  sc_mainmenu::reset_skill_upgrade(*prefs);
  EXPECT_EQ(changed().size(), 2u + 9u);
  EXPECT_EQ(key(keys::kItemHeart), 0);
  EXPECT_EQ(key(keys::kUpgradeJutsuLightning), 1);
  sc_mainmenu::reset_history_mission(*prefs);
  EXPECT_EQ(key(keys::kPlayTimes), 0);
  EXPECT_EQ(key(keys::kStatSfx), 7);
  EXPECT_EQ(key("missionbox3"), 1);
}

}  // namespace

// `kilat --reset WHAT` and `--cheat`: each word reaches its procedures, and nothing else moves.
struct StoreToolCase {
  const char* word;
  Prefs changed;  // keys that differ from the all-7 store afterwards (missionbox3 starts at 1)
};

class StoreToolTest : public MainMenuTest, public ::testing::WithParamInterface<StoreToolCase> {};

Prefs history_zeroed() {
  return {{"kill_bear", 0},  {"kill_bat", 0},      {"hero_dead", 0},  {"max_distance", 0},
          {"total_soul", 0}, {"total_crystal", 0}, {"boss1_kill", 0}, {"play_times", 0}};
}
Prefs upgrades_reset() {
  return {{"item_heart", 0},        {"item_potion", 0},        {"item_invisible", 0},
          {"upgrade_life", 1},      {"upgrade_shuriken", 1},   {"upgrade_sword", 1},
          {"upgrade_kickblast", 1}, {"upgrade_blastsword", 1}, {"upgrade_jutsu_lightning", 1}};
}

TEST_P(StoreToolTest, ResetsExactlyItsKeys) {
  for (const keys::FirstValue& v : keys::kFirstValues) prefs->set_int(v.key, 7);
  prefs->set_int("missionbox3", 1);
  const Prefs before = prefs->snapshot();
  ASSERT_TRUE(sc_mainmenu::run_store_tool(*prefs, GetParam().word));
  Prefs diff;
  for (const auto& [k, v] : prefs->snapshot())
    if (!before.contains(k) || before.at(k) != v) diff[k] = v;
  Prefs expected = GetParam().changed;
  if (std::string_view(GetParam().word) == "missions" || std::string_view(GetParam().word) == "all")
    for (int n = 1; n <= keys::kMissionBoxes; ++n) expected[keys::mission_box(n)] = 0;
  EXPECT_EQ(diff, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Words, StoreToolTest,
    ::testing::Values(StoreToolCase{"missions", {}}, StoreToolCase{"history", history_zeroed()},
                      StoreToolCase{"upgrades", upgrades_reset()},
                      StoreToolCase{"currency", {{"total_soul", 0}, {"total_crystal", 0}}},
                      StoreToolCase{"cheat", {{"total_soul", 10000}, {"total_crystal", 1000}}},
                      StoreToolCase{"all",
                                    [] {
                                      Prefs p = history_zeroed();
                                      p.merge(upgrades_reset());
                                      return p;
                                    }()}),
    [](const auto& info) { return std::string(info.param.word); });

TEST(StoreToolWords, CommandLineTakesOnlyKnownWords) {
  const auto ok = kilat::parse_command_line({"--reset", "history", "--reset", "all", "--cheat"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->store_tools, (std::vector<std::string>{"history", "all", "cheat"}));
  EXPECT_FALSE(kilat::parse_command_line({"--reset", "everything"}).options);
  EXPECT_FALSE(kilat::parse_command_line({"--reset"}).options);
}

namespace {

// Equipment at once, the shop and the missions 0.7 s after the press; the music goes on.
struct NavigationCase {
  const char* button;
  std::string_view scene;
  int frames_after_press;  // the frame in which the scene has loaded, counted from the press
};

class NavigationTest : public MainMenuTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, LoadsItsSceneAfterItsDelayAndTheMusicGoesOn) {
  const NavigationCase& c = GetParam();
  open_main_menu();
  const Obj player = world.find(objects::kSoundCont);
  click(c.button);  // the click is frame 0 of the count
  if (c.frames_after_press > 0) {
    frames(c.frames_after_press - 1);
    EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
    frames(1);
  }
  EXPECT_EQ(world.scene_name(), c.scene);
  frames(1);
  EXPECT_TRUE(world.find(objects::kSoundCont) == player);
  EXPECT_TRUE(music().is_playing());
}

INSTANTIATE_TEST_SUITE_P(Buttons, NavigationTest,
                         ::testing::Values(NavigationCase{"btnEquipment", scenes::kEquipmentMenu,
                                                          0},
                                           NavigationCase{"btnShop", scenes::kShopMenu, 42},
                                           NavigationCase{"btnMission", scenes::kMissionMenu, 42}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
