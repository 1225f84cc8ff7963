// The player is told once, over the run, when progress cannot be saved.
#include <gtest/gtest.h>

#include "support/run_fixture.h"

#include "platform/ui/canvas.h"
#include "platform/ui/save_notice.h"

namespace kilat {
namespace {

class PrefsNoticeTest : public kilat::testing::RunFixture {
 protected:
  bool notice_shown() { return object("canvas_save_notice").get<Canvas>()->shown(); }
  // A folder where the file should be: the store reads nothing and saves nothing.
  void use_unsaving_store() {
    world.set_prefs(nullptr);
    prefs = std::make_unique<PrefsStore>(folder_.path());
    world.set_prefs(prefs.get());
  }
};

TEST_F(PrefsNoticeTest, HiddenWhileTheStoreSaves) {
  start_run();
  frames(2);
  EXPECT_FALSE(notice_shown());
}

TEST_F(PrefsNoticeTest, ShownOnceForFiveSecondsOfRealTimeEvenWhilePaused) {
  use_unsaving_store();
  start_run();
  frames(1);
  EXPECT_TRUE(notice_shown());
  world.time().time_scale = 0;  // a pause does not keep it up
  frames(static_cast<int>(SaveNotice::kShownSeconds * 60) - 2);
  EXPECT_TRUE(notice_shown());
  frames(2);
  EXPECT_FALSE(notice_shown());

  world.time().time_scale = 1;
  world.load_scene_now(scenes::kGameLevel);
  frames(2);
  EXPECT_FALSE(notice_shown()) << "told once per run of the program";
}

}  // namespace
}  // namespace kilat
