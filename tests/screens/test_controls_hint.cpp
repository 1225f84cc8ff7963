// The controls hint: worded for the device last used and the keys as bound, shown at the start of
// every run until the first jump, then never again.
#include <gtest/gtest.h>

#include "platform/input/device_key.h"
#include "platform/input/key_bindings.h"
#include "platform/ui/ui_text.h"
#include "screens/sc_petunjuk.h"
#include "support/run_fixture.h"

namespace kilat {
namespace {

class ControlsHintTest : public testing::RunFixture {
 protected:
  UiText& hint() { return *object("txtHint").get<UiText>(); }
  void jump() {
    world.input().queue_key(Key::Space, true);
    frames(1);
    world.input().queue_key(Key::Space, false);
    frames(2);
  }
};

TEST_F(ControlsHintTest, WordedForTheDeviceLastUsed) {
  struct Case {
    const char* name;
    void (*use)(Input&, PrefsStore&);
    const char* expected_start;
  };
  const Case cases[] = {
      {"Keyboard", [](Input&, PrefsStore&) {}, "Space: jump"},
      {"RemappedKeys",
       [](Input& in, PrefsStore& p) {
         in.bindings().rebind(Key::Space, device_key::kW, p);
         in.queue_device_key(device_key::kW, true);
       },
       "W: jump"},
      {"Pad", [](Input& in, PrefsStore&) { in.queue_pad_key(Key::Up, true); }, "A: jump"},
      {"MouseMeansKeys",
       [](Input& in, PrefsStore&) {
         in.queue_pointer({0, PointerPhase::Down, {5, 5}});
       },
       "Space: jump"},
      {"Touch",
       [](Input& in, PrefsStore&) {
         in.queue_pointer({1, PointerPhase::Down, {5, 5}});
       },
       "Left thumb: jump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.use(world.input(), *prefs);
    world.input().begin_frame();  // as in the menu's last frame
    start_run();
    frames(1);
    EXPECT_TRUE(hint().enabled());
    EXPECT_EQ(hint().text.rfind(c.expected_start, 0), 0u) << hint().text;
    world.input().bindings().reset(*prefs);
  }
}

TEST_F(ControlsHintTest, GoneAtTheFirstJumpAndInLaterRuns) {
  start_run();
  frames(120);
  EXPECT_TRUE(hint().enabled()) << "it waits for the jump through the run's first seconds";
  jump();
  EXPECT_FALSE(hint().enabled());
  EXPECT_EQ(prefs->get_int(sc_petunjuk::kDoneKey), 1);
  start_run();
  frames(1);
  EXPECT_FALSE(hint().enabled());
}

// Past the run's first seconds the hint would cover the fight and the boss: it leaves, but comes
// back with the next run until the player has jumped. A pause does not use up its time.
TEST_F(ControlsHintTest, LeavesAfterTheRunsFirstSecondsUntilTheNextRun) {
  start_run();
  frames(60);
  world.time().time_scale = 0;
  frames(60 * 20);
  EXPECT_TRUE(hint().enabled()) << "paused time does not count";
  world.time().time_scale = 1;
  frames(static_cast<int>(60 * sc_petunjuk::kSeconds) - 62);
  EXPECT_TRUE(hint().enabled());
  frames(4);
  EXPECT_FALSE(hint().enabled());
  EXPECT_NE(prefs->get_int(sc_petunjuk::kDoneKey), 1) << "the player has not jumped yet";
  start_run();
  frames(1);
  EXPECT_TRUE(hint().enabled());
}

}  // namespace
}  // namespace kilat
