// The scripted fight of docs/fight.txt, played by the whole headless app as the README shows
// it: the kills and the boss's defeat reach the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "scenes/scenes.h"
#include "state/names.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The integer stored under `key` in the dump's "prefs" object; -1 when it is not there.
int stored(const std::string& json, const std::string& key) {
  const std::size_t prefs = json.find("\"prefs\": {");
  if (prefs == std::string::npos) return -1;
  const std::size_t end = json.find('}', prefs);
  const std::size_t at = json.find("\"" + key + "\": ", prefs);
  if (at == std::string::npos || at > end) return -1;
  return std::stoi(json.substr(at + key.size() + 4));
}

TEST(Fight, TheScriptedFightKillsBearsBatsAndTheBossAndTheStoreCountsThem) {
  testing::TempFolder folder("kilat-fight-");
  testing::LogCapture log;
  const std::filesystem::path docs = std::filesystem::path(KILAT_SOURCE_DIR) / "docs";
  const std::string prefs = folder.path() + "/fight.prefs";
  std::filesystem::copy_file(docs / "fight.prefs", prefs);
  const std::string dump = folder.path() + "/dump.json";
  AppSetup setup;
  setup.register_scenes = [](World& world) { register_all_scenes(world); };
  ASSERT_EQ(run_app(setup, {"--headless", "--scene", "game_level", "--input",
                            (docs / "fight.txt").string(), "--frames", "3400", "--dump", dump,
                            "--prefs", prefs}),
            0);
  const std::string json = read_all(dump);
  // The store file was read whole: its upgrade levels are there.
  EXPECT_EQ(stored(json, "upgrade_jutsu_lightning"), 4);
  EXPECT_GE(stored(json, "kill_bear"), 1);
  EXPECT_GE(stored(json, "kill_bat"), 1);
  EXPECT_EQ(stored(json, "boss1_kill"), 1);
  // The boss fell to the hero's own attacks, and the souls it left were counted.
  EXPECT_TRUE(log.contains("boss kena : mix_"));
  EXPECT_TRUE(log.contains("Jutsu Berhasil"));
  const std::size_t souls = json.find("{\"name\": \"txtSoul\"");
  ASSERT_NE(souls, std::string::npos);
  const std::size_t text = json.find("\"text\": \"", souls);
  EXPECT_GE(std::stoi(json.substr(text + 9)), 80);
}

}  // namespace
}  // namespace kilat
