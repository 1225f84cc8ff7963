// A headless run of the whole app opens no address on the machine: the rating star's store page
// is logged instead, so scripted runs and tests never start a browser or a store app.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "scenes/scenes.h"
#include "state/names.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

TEST(HeadlessUrl, TheRatingStarIsLoggedNotOpened) {
  testing::TempFolder folder("kilat-url-");
  testing::LogCapture log;
  const std::string input = folder.path() + "/star.txt";
  std::ofstream(input) << "# the star has grown in by then\n300 tap 0.07 0.875\n";
  AppSetup setup;
  setup.first_scene = std::string(scenes::kMainMenu);
  setup.register_scenes = [](World& world) { register_all_scenes(world); };
  ASSERT_EQ(run_app(setup, {"--headless", "--input", input, "--frames", "310", "--prefs",
                            folder.path() + "/prefs.dat"}),
            0);
  EXPECT_TRUE(log.contains("open url: market://details?id=")) << "the star was not pressed";
}

}  // namespace
}  // namespace kilat
