// docs/sitting.txt plays a whole sitting from the main menu through the input-file path: a run
// that dies, giving up, the game-over screen, two mission claims, a purchase and the hero's
// screen. The dump's "prefs" at the end hold what the sitting earned and spent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menus/test_menu_fixture.h"
#include "platform/app/scene_dump.h"
#include "platform/input/input_script.h"
#include "state/keys.h"

namespace {

using namespace kilat;
using kilat::testing::MenuFixture;

class SittingTest : public MenuFixture {};

TEST_F(SittingTest, WholeSittingLeavesItsMarksInTheStore) {
  std::string error;
  auto script = read_input_file(
      (std::filesystem::path(KILAT_SOURCE_DIR) / "docs" / "sitting.txt").string(), error);
  ASSERT_TRUE(script) << error;
  open(scenes::kMainMenu);
  std::string scenes_seen = world.scene_name();
  for (long frame = 1; frame <= 3000; ++frame) {
    script->queue_frame(frame, world, 1280, 720);
    world.step(kilat::testing::kFrame);
    if (world.scene_name() != scenes_seen.substr(scenes_seen.rfind(' ') + 1))
      scenes_seen += " " + world.scene_name();
  }
  EXPECT_EQ(scenes_seen,
            "main_menu game_level game_over main_menu mission_menu main_menu shop_menu main_menu "
            "equipment_menu");
  const std::string dump = dump_scene_json(world, 1280, 720);
  for (const char* expected : {"\"play_times\": 1", "\"hero_dead\": 1", "\"missionbox1\": 1",
                               "\"missionbox5\": 1", "\"item_heart\": 1", "\"total_crystal\": 5"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected;
  EXPECT_EQ(key(keys::mission_box(2)), 0);  // nothing else was claimed
}

}  // namespace
