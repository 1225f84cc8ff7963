// The game-over scene: its appearance sequence tween by tween with the sounds, the music by the
// settings, the new-run and menu buttons with their delays and the back key, the interstitial
// over the screen and its close, and the run's figures from the stored record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "hero/sc_hero.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "screens/sc_ads_gameover.h"
#include "screens/sc_cvs_gameover.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_teks_soul.h"

namespace {

using namespace kilat;

class GameOverTest : public kilat::testing::RunFixture {
 protected:
  GameOverTest() {
    // Where the menu buttons lead; an empty scene will do when the menu is not there.
    if (!world.has_scene(scenes::kMainMenu))
      world.register_scene(std::string(scenes::kMainMenu), [](World&) {});
  }
  void open() { world.load_scene_now(scenes::kGameOver); }
  sc_cvs_gameover& screen() { return script<sc_cvs_gameover>("Canvas_gameover"); }
  sc_ads_gameover& ads() { return script<sc_ads_gameover>(objects::kMainCamera); }
  Vec3 scale_of(const Component& widget) { return widget.object().local_scale; }
  std::string text_of(std::string_view name) { return object(name).get<UiText>()->text; }
  bool shown(std::string_view name) { return object(name).get<UiText>()->enabled(); }
  void click(std::string_view name) {
    const Rect r = object(name).get<UiRect>()->screen_rect(1280, 720);
    click_at({r.x + r.w / 2, r.y + r.h / 2});
  }
  void click_at(Vec2 at) {
    world.input().queue_pointer({0, PointerPhase::Down, at});
    world.input().queue_pointer({0, PointerPhase::Up, at});
    frames(1);
  }
  void close_the_card() {
    const Rect close = AdsService::close_control_rect(1280, 720);
    click_at({close.x + close.w / 2, close.y + close.h / 2});
    ASSERT_FALSE(world.ads().covers_screen());
  }
  /// Frames until the last text and image have grown in.
  void until_grown() { frames(150); }
};

// ---------------------------------------------------------------- the appearance sequence

TEST_F(GameOverTest, EverythingButTheSplashesStartsHiddenAtZeroScale) {
  open();
  const sc_cvs_gameover& s = screen();
  ASSERT_FALSE(s.arBlood.empty());
  ASSERT_FALSE(s.arText.empty());
  ASSERT_FALSE(s.arImage.empty());
  for (const UiText* t : s.arText) EXPECT_EQ(scale_of(*t), (Vec3{0, 0, 1})) << t->text;
  for (const UiImage* i : s.arImage) EXPECT_EQ(scale_of(*i), (Vec3{0, 0, 1}));
  // Scaled to nothing, the buttons take no press.
  EXPECT_EQ(world.ui().button_at({640 - 175, 360 + 200}), nullptr);
}

// Splash i grows from nothing to its own scale in 0.1 s after 0.2·i s; each one's pop plays the
// splat; after the last, text and image j grow to 1 in 0.2 s (ease-out cubic) after 0.3·j s, and
// each one's end plays the sword.
TEST_F(GameOverTest, SplashesPopOneAfterAnotherThenTextsAndImagesGrowInPairs) {
  prefs->set_int(keys::kStatSfx, 1);
  open();
  sc_cvs_gameover& s = screen();
  std::vector<Vec3> own;
  for (const UiRawImage* b : s.arBlood) own.push_back(scale_of(*b));
  frames(1);  // the start; the first splash has begun to grow, the others wait at nothing
  for (std::size_t i = 1; i < s.arBlood.size(); ++i) EXPECT_EQ(scale_of(*s.arBlood[i]).x, 0);

  const int n = static_cast<int>(s.arBlood.size());
  long last = 0;  // the frame in which the last splash reached its scale
  for (int i = 0; i < n; ++i) {
    // 0.2·i + 0.1 s after the start: by the end of frame 12·i + 6 (the start was frame 1).
    while (world.time().frame_count < 12 * i + 5) frames(1);
    EXPECT_LT(scale_of(*s.arBlood[i]).x, own[i].x) << "splash " << i;
    EXPECT_GT(scale_of(*s.arBlood[i]).x, 0) << "splash " << i;
    s.scSFX->clip = nullptr;  // set again by the sound of the pop
    // Summed frame times may take one frame more to reach the end.
    for (int extra = 0; extra < 2 && scale_of(*s.arBlood[i]) != own[i]; ++extra) frames(1);
    EXPECT_EQ(scale_of(*s.arBlood[i]), own[i]) << "splash " << i;
    last = world.time().frame_count;
    frames(1);  // the completion follows within a frame
    EXPECT_TRUE(s.scSFX->is_playing()) << "splash " << i;
    EXPECT_EQ(s.scSFX->clip, s.clipSFX) << "splash " << i;
    if (i + 1 < n) {
      EXPECT_EQ(scale_of(*s.arText[0]).x, 0) << "nothing grows before the last";
    }
  }

  ASSERT_EQ(s.arText.size(), s.arImage.size()) << "our screen grows them in pairs";
  for (std::size_t j = 0; j < s.arText.size(); ++j) {
    const long begin = last + 18 * static_cast<long>(j);  // 0.3·j s
    while (world.time().frame_count < begin) frames(1);
    if (j > 0) {
      EXPECT_NEAR(scale_of(*s.arText[j]).x, 0, 0.01f) << "text " << j;
    }
    // Halfway, after 5 or 6 frames of its 12: ease-out cubic gives 0.80 to 0.875, the default
    // ease-out exponential 0.94 to 0.97.
    while (world.time().frame_count < begin + 6) frames(1);
    EXPECT_NEAR(scale_of(*s.arText[j]).x, 0.84f, 0.05f) << "text " << j;
    EXPECT_EQ(scale_of(*s.arImage[j]), scale_of(*s.arText[j])) << "image " << j;
    s.scSFX->clip = nullptr;  // set again by the sound of the end
    frames(5);
    for (int extra = 0; extra < 3 && scale_of(*s.arText[j]).x != 1; ++extra) frames(1);
    EXPECT_EQ(scale_of(*s.arText[j]), (Vec3{1, 1, 1})) << "text " << j;
    EXPECT_EQ(scale_of(*s.arImage[j]), (Vec3{1, 1, 1})) << "image " << j;
    frames(1);  // the completion follows within a frame
    EXPECT_EQ(s.scSFX->clip, s.clipSword) << "pair " << j;
    EXPECT_TRUE(s.scSFX->is_playing());
  }
}

struct SoundCase {
  const char* name;
  std::optional<int> music, sfx;
  float music_volume, sfx_volume;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}

class GameOverSoundTest : public GameOverTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(GameOverSoundTest, MusicLoopsAtTheVolumeOfTheSettings) {
  const SoundCase& c = GetParam();
  if (c.music) prefs->set_int(keys::kStatMusic, *c.music);
  if (c.sfx) prefs->set_int(keys::kStatSfx, *c.sfx);
  open();
  frames(1);
  const sc_cvs_gameover& s = screen();
  EXPECT_TRUE(s.scMusicBg->is_playing());
  EXPECT_TRUE(s.scMusicBg->loop);
  EXPECT_EQ(s.scMusicBg->clip, s.clipMusic);
  EXPECT_EQ(s.scMusicBg->volume, c.music_volume);
  EXPECT_EQ(s.scSFX->volume, c.sfx_volume);
}

INSTANTIATE_TEST_SUITE_P(
    GameOver, GameOverSoundTest,
    ::testing::Values(SoundCase{"BothOn", 1, 1, 1, 1}, SoundCase{"MusicOff", 0, 1, 0, 1},
                      SoundCase{"EffectsOff", 1, 0, 1, 0},
                      SoundCase{"KeysMissing", std::nullopt, std::nullopt, 0, 0},
                      // Only 1 means on.
                      SoundCase{"OddValues", 2, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- leaving

TEST_F(GameOverTest, NewRunCountsThePlayAndLoadsTheRunAfterPointSevenSeconds) {
  prefs->set_int(keys::kPlayTimes, 6);
  open();
  until_grown();
  close_the_card();
  click("btnPlayAgain");
  EXPECT_EQ(prefs->get_int(keys::kPlayTimes), 7);
  EXPECT_TRUE(log.contains("Destroy interstitial")) << "at once, before the wait";
  EXPECT_EQ(screen().scSFX->clip, screen().clipKlikbutton);
  frames(40);
  EXPECT_EQ(world.scene_name(), scenes::kGameOver);
  frames(2);  // 0.7 s: 42 frames
  EXPECT_EQ(world.scene_name(), scenes::kGameLevel);
}

// Once a new run is chosen, the wait takes no other choice: a second press would count a run
// that is never played, and the menu or the back key would drop the run already counted.
TEST_F(GameOverTest, DuringTheNewRunsWaitNothingElseIsTaken) {
  for (const std::string_view second : {"btnPlayAgain", "btnMenu", "back key"}) {
    SCOPED_TRACE(second);
    prefs->set_int(keys::kPlayTimes, 0);
    log.lines.clear();
    open();
    until_grown();
    close_the_card();
    click("btnPlayAgain");
    frames(5);
    if (second == "back key") {
      world.input().queue_key(Key::Escape, true);
      frames(1);
      world.input().queue_key(Key::Escape, false);
    } else {
      click(second);
    }
    EXPECT_EQ(prefs->get_int(keys::kPlayTimes), 1);
    EXPECT_EQ(world.scene_name(), scenes::kGameOver);
    frames(36);  // 42 frames after the first press
    EXPECT_EQ(world.scene_name(), scenes::kGameLevel);
    EXPECT_EQ(log.count("Destroy interstitial"), 1u);
  }
}

TEST_F(GameOverTest, PlayCountStopsAtTheLargestStoredValue) {
  prefs->set_int(keys::kPlayTimes, std::numeric_limits<int>::max());
  open();
  screen().btnStartClick();
  EXPECT_EQ(prefs->get_int(keys::kPlayTimes), std::numeric_limits<int>::max());
}

TEST_F(GameOverTest, MenuButtonDestroysTheInterstitialAndLoadsTheMenuAtOnce) {
  open();
  until_grown();
  close_the_card();
  click("btnMenu");
  EXPECT_TRUE(log.contains("Destroy interstitial"));
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
  EXPECT_EQ(prefs->get_int(keys::kPlayTimes), 0);
}

TEST_F(GameOverTest, BackKeyLoadsTheMenuWithoutTheInterstitialMessageOrASound) {
  open();
  frames(10);  // during the appearance: the back key does not wait for it
  screen().scSFX->stop();
  world.input().queue_key(Key::Escape, true);
  world.step(kilat::testing::kFrame);
  EXPECT_FALSE(log.contains("Destroy interstitial"));
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
  EXPECT_FALSE(world.ads().covers_screen()) << "the card goes with its screen";
}

// ---------------------------------------------------------------- the interstitial

TEST_F(GameOverTest, InterstitialCoversTheScreenUntilClosedThenTheButtonsWork) {
  open();
  until_grown();
  ASSERT_TRUE(ads().shown);
  ASSERT_TRUE(world.ads().covers_screen());
  click("btnMenu");  // on the card: nothing happens under it
  EXPECT_EQ(world.scene_name(), scenes::kGameOver);
  close_the_card();
  EXPECT_EQ(world.scene_name(), scenes::kGameOver) << "the closing press reached nothing";
  EXPECT_FALSE(log.contains("Destroy interstitial"));
  frames(60);
  EXPECT_FALSE(world.ads().covers_screen()) << "shown once per visit";
  click("btnMenu");
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
}

// Enter closes the card first; the buttons take the focus only once they have grown in.
TEST_F(GameOverTest, KeyboardClosesTheCardThenPressesTheButtons) {
  auto press = [&](Key key) {
    world.input().queue_key(key, true);
    frames(1);
    world.input().queue_key(key, false);
    frames(1);
  };
  open();
  frames(10);
  press(Key::Right);
  press(Key::Return);
  EXPECT_EQ(prefs->get_int(keys::kPlayTimes), 0) << "nothing to press while they are at nothing";
  until_grown();
  ASSERT_TRUE(world.ads().covers_screen());
  press(Key::Right);
  press(Key::Return);
  EXPECT_FALSE(world.ads().covers_screen());
  EXPECT_EQ(prefs->get_int(keys::kPlayTimes), 0) << "the key that closed the card pressed nothing";
  press(Key::Right);
  press(Key::Return);
  EXPECT_EQ(prefs->get_int(keys::kPlayTimes), 1);
  frames(45);
  EXPECT_EQ(world.scene_name(), scenes::kGameLevel);
}

TEST_F(GameOverTest, EveryVisitRequestsANewInterstitial) {
  open();
  until_grown();
  close_the_card();
  open();
  frames(60);
  EXPECT_TRUE(ads().shown);
  EXPECT_TRUE(world.ads().covers_screen());
}

// ---------------------------------------------------------------- the run's figures

struct FigureCase {
  const char* name;
  int last, best, souls, record;
  bool record_shown;
  std::optional<int> run_souls;
  const char* souls_line;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.name;
}

class GameOverFigureTest : public GameOverTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(GameOverFigureTest, FiguresComeFromTheStoredRecord) {
  const FigureCase& c = GetParam();
  prefs->set_int(keys::kLastDistance, c.last);
  prefs->set_int(keys::kMaxDistance, c.best);
  prefs->set_int(keys::kTotalSoul, c.souls);
  prefs->set_int(keys::kStatNewRecord, c.record);
  if (c.run_souls) prefs->set_int(keys::kRunSouls, *c.run_souls);
  open();
  EXPECT_EQ(text_of("txtLastDistance"), "Distance  " + std::to_string(c.last) + " m");
  EXPECT_EQ(text_of("txtMaxDistance"), "Farthest  " + std::to_string(c.best) + " m");
  EXPECT_EQ(text_of("txtTotalSoul"), c.souls_line);
  EXPECT_EQ(shown("txtNewRecord"), c.record_shown);
  EXPECT_EQ(object("imgNewRecord").get<UiImage>()->enabled(), c.record_shown);
}

INSTANTIATE_TEST_SUITE_P(GameOver, GameOverFigureTest,
                         ::testing::Values(FigureCase{"NewRecord", 250, 250, 40, 1, true, 40,
                                                      "Souls  40  (+40 this run)"},
                                           FigureCase{"ShortOfTheBest", 94, 512, 1234, 0, false, 0,
                                                      "Souls  1234  (+0 this run)"},
                                           FigureCase{"TiedTheBest", 512, 512, 7, 0, false,
                                                      std::nullopt, "Souls  7"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole way from the death screen: giving up stores the record, which the screen then shows.
TEST_F(GameOverTest, GivingUpShowsTheRunJustEnded) {
  prefs->set_int(keys::kMaxDistance, 1000);
  start_run();
  frames(300);
  const int distance = std::stoi(text_of(objects::kTxtDistance));  // "N m"
  ASSERT_GT(distance, 0);
  script<sc_hero>(objects::kHero).delayKebal = 100;
  world.send(world.find(objects::kHero), messages::kHeroKena, MsgArg{100.0f});
  frames(70);
  prefs->set_int(keys::kTotalSoul, 300);
  script<sc_teks_soul>(objects::kTxtSoul).jml_soul = 41;
  click("btnReviveNo");
  ASSERT_EQ(world.scene_name(), scenes::kGameOver);
  EXPECT_EQ(prefs->get_int(keys::kRunSouls), 41);
  EXPECT_EQ(text_of("txtTotalSoul"), "Souls  341  (+41 this run)");
  EXPECT_EQ(prefs->get_int(keys::kHeroDead), 1);
  EXPECT_EQ(text_of("txtLastDistance"), "Distance  " + std::to_string(distance) + " m");
  EXPECT_EQ(text_of("txtMaxDistance"), "Farthest  1000 m");
  EXPECT_FALSE(shown("txtNewRecord"));
}

}  // namespace
