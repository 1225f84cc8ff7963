// The window's life cycle in a run: going away pauses a running run (unless it is paused
// already or another screen is up) and silences the game; coming back brings the sound back but
// leaves the pause to the player. Window events come as the input file gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "hero/sc_hero.h"
#include "hero/sc_signs.h"
#include "platform/app/app.h"
#include "platform/app/window_life.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_mute.h"
#include "platform/input/input_script.h"
#include "platform/ui/canvas.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"
#include "support/run_fixture.h"

namespace kilat {
namespace {

class WindowLifeTest : public testing::RunFixture {
 protected:
  WindowLifeTest() { start_run(); }
  // One frame as the app runs it: the world's advance, then the app's reaction.
  void frame() {
    world.step(testing::kFrame);
    react_to_player(world, mute);
  }
  void window(WindowEvent e) {
    world.input().queue_window(e);
    frame();
  }
  sc_pause_gameplay& pause() { return script<sc_pause_gameplay>(objects::kCanvasPause); }
  bool pause_shown() { return object(objects::kCanvasPause).get<Canvas>()->shown(); }
  float gain() { return world.audio().master_gain(); }

  SoundMute mute{world.audio()};
};

TEST_F(WindowLifeTest, GoingAwayPausesAndSilencesComingBackOnlyBringsTheSound) {
  struct Case {
    const char* name;
    WindowEvent away, back;
  };
  for (const Case& c : {Case{"FocusLost", WindowEvent::FocusLost, WindowEvent::FocusGained},
                        Case{"Minimized", WindowEvent::Minimized, WindowEvent::Restored}}) {
    SCOPED_TRACE(c.name);
    frames(30);
    const float heard = gain();
    ASSERT_GT(heard, 0);
    window(c.away);
    EXPECT_TRUE(pause().statPauseGame);
    EXPECT_TRUE(pause_shown());
    EXPECT_EQ(world.time().time_scale, 0);
    EXPECT_EQ(gain(), 0);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_TRUE(pause().statPauseGame) << "it stays paused while away";

    window(c.back);
    EXPECT_EQ(gain(), heard);
    EXPECT_TRUE(pause().statPauseGame) << "the player resumes, not the window";
    EXPECT_EQ(world.time().time_scale, 0);
    pause().panggil_pause_proses();  // the player resumes, for the next case
    frame();
    EXPECT_EQ(world.time().time_scale, 1);
  }
}

TEST_F(WindowLifeTest, AnAlreadyPausedRunStaysPaused) {
  press(Key::Escape);
  ASSERT_TRUE(pause().statPauseGame);
  // Toggling here would resume the run just as the player leaves it.
  window(WindowEvent::FocusLost);
  EXPECT_TRUE(pause().statPauseGame);
  EXPECT_EQ(world.time().time_scale, 0);
  window(WindowEvent::FocusGained);
  window(WindowEvent::Minimized);
  EXPECT_TRUE(pause().statPauseGame);
}

TEST_F(WindowLifeTest, NoPauseOverTheDeathScreen) {
  object(objects::kCanvasDeath).get<Canvas>()->set_enabled(true);
  window(WindowEvent::FocusLost);
  EXPECT_FALSE(pause().statPauseGame);
  EXPECT_FALSE(pause_shown());
  EXPECT_EQ(gain(), 0) << "the sound still goes with the window";
}

// Left alone, the sign panel would time out and the run go on unseen: the pause opens over it,
// and the panel waits under the pause with its time as it was.
TEST_F(WindowLifeTest, GoingAwayDuringTheSignsPausesOverThePanel) {
  prefs->set_int(keys::kUpgradeJutsuLightning, 2);
  frames(30);
  sc_hero& hero = script<sc_hero>(objects::kHero);
  hero.throw_shuriken();
  for (int n = 0; hero.jutsu_counter() > 0 && n < 300; ++n) frame();
  hero.throw_shuriken_angkat();
  Canvas& panel = *object(objects::kCanvasJutsu).get<Canvas>();
  ASSERT_TRUE(panel.shown());
  for (int i = 0; i < 60; ++i) frame();
  window(WindowEvent::FocusLost);
  EXPECT_TRUE(pause().statPauseGame);
  EXPECT_TRUE(pause_shown());
  const float left = script<sc_signs>(objects::kImgNoJutsu).time_left();
  for (int i = 0; i < 1800; ++i) frame();
  window(WindowEvent::FocusGained);
  EXPECT_TRUE(panel.shown());
  EXPECT_EQ(script<sc_signs>(objects::kImgNoJutsu).time_left(), left);
  EXPECT_TRUE(hero.statLightningJutsu);
  pause().panggil_pause_proses();
  frame();
  EXPECT_TRUE(panel.shown());
  EXPECT_LT(script<sc_signs>(objects::kImgNoJutsu).time_left(), left) << "it runs again";
}

TEST_F(WindowLifeTest, SoundReturnsOnlyWhenTheWindowIsBackOnBothCounts) {
  const float heard = gain();
  window(WindowEvent::FocusLost);
  window(WindowEvent::Minimized);
  window(WindowEvent::Restored);
  EXPECT_EQ(gain(), 0) << "restored but still without focus";
  window(WindowEvent::FocusGained);
  EXPECT_EQ(gain(), heard);
}

TEST_F(WindowLifeTest, MuteKeySilencesEverythingAndSurvivesTheWindowComingBack) {
  const float heard = gain();
  press(Key::M);
  react_to_player(world, mute);  // press() stepped two frames; the edge was in the first
  EXPECT_EQ(gain(), heard) << "an edge of an earlier frame toggles nothing";
  world.input().queue_key(Key::M, true);
  frame();
  EXPECT_TRUE(mute.player_muted());
  EXPECT_EQ(gain(), 0);
  world.input().queue_key(Key::M, false);
  window(WindowEvent::FocusLost);
  window(WindowEvent::FocusGained);
  EXPECT_EQ(gain(), 0) << "muted by the player, not by the window";
  world.input().queue_key(Key::M, true);
  frame();
  EXPECT_EQ(gain(), heard);
}

TEST(WindowEvents, InputFileLinesQueueWindowEventsAtTheirFrames) {
  std::string error;
  auto script = parse_input_script(
      "3 window focus-lost\n5 window minimized\n7 window restored\n9 window focus-gained\n", error);
  ASSERT_TRUE(script) << error;
  World world;
  Input& input = world.input();
  std::vector<long> went_away, came_back;
  for (long frame = 1; frame <= 10; ++frame) {
    script->queue_frame(frame, world, 1280, 720);
    input.begin_frame();
    if (input.window().went_away()) went_away.push_back(frame);
    if (input.window().came_back()) came_back.push_back(frame);
    EXPECT_EQ(input.window().minimized(), frame >= 5 && frame < 7) << frame;
  }
  EXPECT_EQ(went_away, std::vector<long>{3});
  EXPECT_EQ(came_back, std::vector<long>{9});

  for (const char* bad : {"4 window\n", "4 window focus\n", "4 window minimized now\n"})
    EXPECT_FALSE(parse_input_script(bad, error)) << bad;
}

}  // namespace
}  // namespace kilat

namespace kilat {
namespace {

// The whole headless app, as a player's recorded session would drive it: the window event in an
// input file pauses the run it interrupts.
TEST(WindowEvents, HeadlessRunFromAnInputFilePausesOnFocusLoss) {
  testing::TempFolder folder("kilat-window-");
  testing::LogCapture log;
  const std::string input = folder.path() + "/input.txt";
  const std::string dump = folder.path() + "/dump.json";
  std::ofstream(input) << "30 window focus-lost\n40 window focus-gained\n";
  AppSetup setup;
  setup.first_scene = std::string(scenes::kGameLevel);
  setup.register_scenes = [](World& world) { register_all_scenes(world); };
  ASSERT_EQ(run_app(setup, {"--headless", "--frames", "60", "--input", input, "--dump", dump,
                            "--prefs", folder.path() + "/prefs.dat"}),
            0);
  std::ifstream in(dump);
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(json.find("\"time_scale\": 0"), std::string::npos);
  // The pause screen's line of the dump: its canvas shown.
  const std::size_t at = json.find("{\"name\": \"Canvas_pause\"");
  ASSERT_NE(at, std::string::npos);
  const std::string line = json.substr(at, json.find('\n', at) - at);
  EXPECT_NE(line.find("\"canvas\": {\"enabled\": true}"), std::string::npos) << line;
}

}  // namespace
}  // namespace kilat
