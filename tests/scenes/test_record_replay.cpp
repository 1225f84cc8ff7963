// A run recorded with --record and replayed from the command written at the end of the recording
// gives the same scene, down to the last field of the dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "menus/sc_mainmenu.h"
#include "platform/app/app.h"
#include "scenes/scenes.h"
#include "state/names.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

std::string read(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

int run(std::vector<std::string> args) {
  AppSetup setup;
  setup.first_scene = std::string(scenes::kGameLevel);
  setup.register_scenes = register_all_scenes;
  setup.run_store_tools = [](PrefsStore& store, const std::vector<std::string>& tools) {
    for (const std::string& tool : tools) sc_mainmenu::run_store_tool(store, tool);
  };
  setup.make_autoplay = [] {
    return [bot = autoplay::Autoplay()](World& world, int width, int height) mutable {
      bot.step(world, width, height);
    };
  };
  return run_app(setup, args);
}

// The command in the recording's last line, as words.
std::vector<std::string> replay_command(const std::string& recording) {
  const std::string marker = "replay: kilat ";
  const std::size_t at = recording.rfind(marker);
  EXPECT_NE(at, std::string::npos) << recording;
  std::istringstream command(recording.substr(at == std::string::npos ? 0 : at + marker.size()));
  std::vector<std::string> args;
  for (std::string word; command >> word;) args.push_back(word);
  return args;
}

TEST(RecordReplay, TheRecordingReplaysTheRunExactly) {
  testing::LogCapture log;
  testing::TempFolder folder("kilat-replay-");
  const std::string dir = folder.path() + "/";
  std::ofstream(dir + "in.txt")
      << "30 press space\n"
         "75 send txtSoul tambah_soul\n"
         "76 send txtSoul tambah_soul\n"
         "150 send hero hero_kena 0.25   # once the start-up shield is over\n"
         "120 tap 0.5 0.5\n"
         "200 press Space\n"
         "215 press Space\n";
  ASSERT_EQ(run({"--headless", "--seed", "77", "--frames", "400", "--input", dir + "in.txt",
                 "--record", dir + "rec.txt", "--prefs", dir + "a.dat", "--dump", dir + "a.json"}),
            0);
  const std::string recording = read(dir + "rec.txt");
  EXPECT_NE(recording.find("150 send hero hero_kena 0.25\n"), std::string::npos) << recording;
  EXPECT_TRUE(log.contains("seed 77"));

  // The last line holds the command that replays it.
  std::vector<std::string> args = replay_command(recording);
  args.insert(args.end(), {"--prefs", dir + "b.dat", "--dump", dir + "b.json"});
  ASSERT_EQ(run(args), 0);

  const std::string recorded_run = read(dir + "a.json");
  EXPECT_NE(recorded_run.find("\"jml_soul\": 2"), std::string::npos);  // the sent souls
  EXPECT_EQ(read(dir + "b.json"), recorded_run);
}

TEST(RecordReplay, TheBuiltInPlayerAndAStartingStoreAreReplayedToo) {
  // A run from a store with souls to spend, played by the built-in player: the replay starts
  // from a copy of the store as the run began and lets the player play again.
  testing::LogCapture log;
  testing::TempFolder folder("kilat-replay-");
  const std::string dir = folder.path() + "/";
  ASSERT_EQ(run({"--headless", "--seed", "5", "--frames", "900", "--cheat", "--autoplay",
                 "--record", dir + "rec.txt", "--prefs", dir + "a.dat", "--dump", dir + "a.json"}),
            0);
  const std::string recording = read(dir + "rec.txt");
  EXPECT_NE(recording.find("the store as the run began is in " + dir + "rec.txt.prefs"),
            std::string::npos)
      << recording;
  std::filesystem::copy_file(dir + "rec.txt.prefs", dir + "b.dat");
  std::vector<std::string> args = replay_command(recording);
  EXPECT_EQ(args.back(), "--autoplay");
  args.insert(args.end(), {"--prefs", dir + "b.dat", "--dump", dir + "b.json"});
  ASSERT_EQ(run(args), 0);
  const std::string recorded_run = read(dir + "a.json");
  EXPECT_NE(recorded_run.find("\"jarak\": "), std::string::npos);
  EXPECT_EQ(read(dir + "b.json"), recorded_run);
}

TEST(RecordReplay, ABadLogOrInputPathStopsTheRunWithCode2) {
  testing::LogCapture log;
  testing::TempFolder folder("kilat-replay-");
  EXPECT_EQ(run({"--headless", "--frames", "1", "--log", folder.path()}), 2);
  EXPECT_EQ(run({"--headless", "--frames", "1", "--input", folder.path()}), 2);
  EXPECT_EQ(run({"--headless", "--frames", "1", "--scene", "nowhere"}), 2);
  EXPECT_EQ(run({"--headless", "--frames", "1", "--record", folder.path() + "/no/r.txt"}), 2);
}

}  // namespace
}  // namespace kilat
