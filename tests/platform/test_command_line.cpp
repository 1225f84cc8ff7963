// The command line and the input-file format.
#include <gtest/gtest.h>

#include "platform/command_line.h"
#include "platform/input_script.h"

namespace kilat {
namespace {

// Covers the two text parsers a run starts from: one turns command-line arguments into options,
// the other turns an input script into events for Input. Both report failure as an empty result
// plus a text reason, so the tests of bad input check both halves. The script test follows a fixed
// cycle for each frame: queue that frame's events, call begin_frame, then read the edges. The last
// test feeds Input directly, with no script between.
TEST(CommandLine, AcceptsEveryOption) {
  const ParseResult r = parse_command_line(
      {"--scene", "game_level", "--headless", "--frames", "600",        "--seed",
       "7",       "--fps",      "30",         "--prefs",  "/tmp/p.dat", "--screenshot",
       "s.png",   "--size",     "1920x1080",  "--input",  "in.txt",     "--dump",
       "-",       "--log",      "k.log"});
  // Stops the test here on failure, because the next line dereferences the optional.
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_EQ(o.scene, "game_level");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.width, 1920);
  EXPECT_EQ(o.height, 1080);
  EXPECT_EQ(o.dump_file, "-");
}

TEST(CommandLine, RejectsWrongArgumentsWithAReason) {
  const std::vector<std::vector<std::string>> wrong = {
      {"--frames"},      {"--frames", "-3"},  {"--frames", "ten"}, {"--fps", "45"},
      {"--size", "100"}, {"--size", "10x10"}, {"--seed", "x"},     {"--bogus"},
      {"--scene"},       {"--dump"},
  };
  for (const auto& args : wrong) {
    const ParseResult r = parse_command_line(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

TEST(InputScript, ParsesKeysPressesPointersAndTaps) {
  std::string error;
  auto script = parse_input_script(
      "# a jump and a tap\n"
      "10 press Space\n"
      "5 key down LeftControl   # held\n"
      "12 tap 0.5 0.25\n"
      "20 pointer down 2 0.1 0.9\n",
      error);
  ASSERT_TRUE(script) << error;
  Input input;
  // The script lists frame 10 before frame 5, so this walk also shows that lines need not be in
  // frame order. It starts at 1 because frame 0 is a parse error.
  for (long frame = 1; frame <= 20; ++frame) {
    // The size turns the script's fractions into pixels: the tap at 0.5 0.25 lands at 1000 * 0.5 =
    // 500 and 400 * 0.25 = 100.
    script->queue_frame(frame, input, 1000, 400);
    input.begin_frame();
    if (frame == 5) {
      EXPECT_TRUE(input.key_pressed(Key::LeftControl));
    }
    if (frame == 10) {
      EXPECT_TRUE(input.key_pressed(Key::Space));
    }
    // A press is one script line but two events: down on its own frame, up on the next.
    if (frame == 11) {
      EXPECT_TRUE(input.key_released(Key::Space));
    }
    if (frame == 12) {
      ASSERT_EQ(input.pointer_events().size(), 1u);
      EXPECT_EQ(input.pointer_events()[0].position, (Vec2{500, 100}));
    }
    if (frame == 13) {
      ASSERT_EQ(input.pointer_events().size(), 1u);
      EXPECT_EQ(input.pointer_events()[0].phase, PointerPhase::Up);
    }
  }
  // The tap's finger went up on frame 13, so only pointer 2, which the script never lifts,
  // remains.
  ASSERT_EQ(input.fingers().size(), 1u);
  EXPECT_EQ(input.fingers()[0].id, 2);
  EXPECT_TRUE(input.key_held(Key::LeftControl));
}

TEST(InputScript, ReportsTheLineOfAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 press Space\nx press Space\n", "line 2"},
      {"0 press Space\n", "line 1"},
      {"3 press Banana\n", "unknown key"},
      {"3 tap 2 0.5\n", "fractions"},
      {"3 pointer wiggle 1 0 0\n", "down, move or up"},
      {"3 press Space extra\n", "unexpected"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(parse_input_script(text, error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(InputEdges, PressAndReleaseInOneFrameGiveBothEdges) {
  Input input;
  input.queue_key(Key::Space, true);
  input.queue_key(Key::Space, false);
  input.begin_frame();
  EXPECT_TRUE(input.key_pressed(Key::Space));
  EXPECT_TRUE(input.key_released(Key::Space));
  EXPECT_FALSE(input.key_held(Key::Space));
  input.begin_frame();
  EXPECT_FALSE(input.key_released(Key::Space));  // an edge lasts one frame
}

}  // namespace
}  // namespace kilat
