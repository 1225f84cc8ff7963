// The run's thumb controls step aside while a pad is in use and come back at the next touch,
// also while the run is paused.
#include <gtest/gtest.h>

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "support/run_fixture.h"

namespace kilat {
namespace {

class PadFadeTest : public testing::RunFixture {
 protected:
  std::vector<float> alphas() {
    std::vector<float> out;
    for (const char* name : {"btnJump", "btnShuriken", "btnSword"})
      out.push_back(object(name).get<UiImage>()->color.a);
    out.push_back(object(objects::kBtnJumpKick).get<UiRawImage>()->color.a);
    return out;
  }
};

TEST_F(PadFadeTest, ThumbControlsFadeWithThePadAndReturnOnTouch) {
  start_run();
  frames(2);
  const std::vector<float> shown = alphas();
  EXPECT_EQ(shown, (std::vector<float>{0.8f, 0.8f, 0.8f, 0.8f}));

  world.input().queue_pad_key(Key::Up, true);  // a button that does nothing in the run
  frames(1);
  world.input().queue_pad_key(Key::Up, false);
  frames(8);
  for (const float a : alphas()) EXPECT_GT(a, 0) << "a fade, not a jump cut";
  frames(12);
  EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0, 0}));

  world.time().time_scale = 0;  // as the pause screen sets it
  world.input().queue_pointer({1, PointerPhase::Down, {640, 300}});
  frames(1);
  world.input().queue_pointer({1, PointerPhase::Up, {640, 300}});
  frames(20);
  EXPECT_EQ(alphas(), shown);
}

}  // namespace
}  // namespace kilat
