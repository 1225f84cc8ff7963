// The command line and the input-file format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/app/command_line.h"
#include "platform/core/script.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_script.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

TEST(CommandLine, AcceptsEveryOption) {
  // The value "-" after --dump starts with a dash and is still taken as a value, not as an option.
  // --trace-object may be repeated and gathers its names in order.
  const ParseResult r = parse_command_line(
      {"--scene", "game_level",     "--headless", "--frames",       "600",        "--seed",
       "7",       "--fps",          "30",         "--prefs",        "/tmp/p.dat", "--screenshot",
       "s.png",   "--size",         "1920x1080",  "--input",        "in.txt",     "--dump",
       "-",       "--log",          "k.log",      "--record",       "r.txt",      "--trace",
       "t.txt",   "--trace-object", "hero",       "--trace-object", "txtSoul"});
  // Stops the test on failure, since the options are dereferenced next and are empty after an
  // error.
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
  EXPECT_EQ(o.record_file, "r.txt");
  EXPECT_EQ(o.trace_file, "t.txt");
  EXPECT_EQ(o.trace_objects, (std::vector<std::string>{"hero", "txtSoul"}));
}

TEST(CommandLine, RejectsWrongArgumentsWithAReason) {
  // Besides missing values and words in place of numbers, this covers values that are well formed
  // but not accepted: 45 frames a second where 30 is fine, a size of 10x10, and the name "png",
  // which has no dot before its ending.
  const std::vector<std::vector<std::string>> wrong = {
      {"--frames"},
      {"--frames", "-3"},
      {"--frames", "ten"},
      {"--fps", "45"},
      {"--size", "100"},
      {"--size", "10x10"},
      {"--seed", "x"},
      {"--bogus"},
      {"--scene"},
      {"--dump"},
      {"--record"},
      {"--trace"},
      {"--trace", "t.txt", "--trace-object"},
      {"--trace-object", "hero"},  // with nowhere to write it
      {"--screenshot", "shot.jpg"},
      {"--screenshot", "png"},
  };
  for (const auto& args : wrong) {
    const ParseResult r = parse_command_line(args);
    // A rejected line yields no options at all, not a half-filled set, and the error text is never
    // left empty.
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

TEST(CommandLine, ScreenshotNamesEndInPngInAnyCase) {
  for (const char* name : {"a.png", "dir/B.PNG"}) {
    const ParseResult r = parse_command_line({"--screenshot", name});
    EXPECT_TRUE(r.options) << name;
  }
  // The error has to name the ending that is expected.
  EXPECT_NE(parse_command_line({"--screenshot", "a.bmp"}).error.find(".png"), std::string::npos);
}

TEST(CommandLine, HelpListsTheScenes) {
  EXPECT_NE(
      usage_text({"game_level", "test_controllers"}).find("scenes: game_level, test_controllers"),
      std::string::npos);
}

TEST(InputScript, ParsesKeysPressesPointersAndTaps) {
  std::string error;
  // The line for frame 10 stands before the one for frame 5: events are found by their frame
  // number, so a script need not be in order.
  auto script = parse_input_script(
      "# a jump and a tap\n"
      "10 press Space\n"
      "5 key down LeftControl   # held\n"
      "12 tap 0.5 0.25\n"
      "20 pointer down 2 0.1 0.9\n",
      error);
  ASSERT_TRUE(script) << error;
  World world;
  Input& input = world.input();
  for (long frame = 1; frame <= 20; ++frame) {
    // Queue first, then begin the frame: begin_frame() is what turns queued input into the state
    // the checks below read. In the other order each event would show one frame late.
    script->queue_frame(frame, world, 1000, 400);
    input.begin_frame();
    if (frame == 5) {
      EXPECT_TRUE(input.key_pressed(Key::LeftControl));
    }
    if (frame == 10) {
      EXPECT_TRUE(input.key_pressed(Key::Space));
    }
    // One "press" line stands for two events, down in its own frame and up in the next.
    if (frame == 11) {
      EXPECT_TRUE(input.key_released(Key::Space));
    }
    if (frame == 12) {
      ASSERT_EQ(input.pointer_events().size(), 1u);
      // Positions in a script are fractions of the window: 0.5 of 1000 and 0.25 of 400 give (500,
      // 100).
      EXPECT_EQ(input.pointer_events()[0].position, (Vec2{500, 100}));
    }
    if (frame == 13) {
      ASSERT_EQ(input.pointer_events().size(), 1u);
      EXPECT_EQ(input.pointer_events()[0].phase, PointerPhase::Up);
    }
  }
  // The tap has let go of its finger, but finger 2 and LeftControl got no release and must stay
  // down after their frames.
  ASSERT_EQ(input.fingers().size(), 1u);
  EXPECT_EQ(input.fingers()[0].id, 2);
  EXPECT_TRUE(input.key_held(Key::LeftControl));
}

TEST(InputScript, ReportsTheLineOfAnError) {
  // Each text holds one mistake, paired with a part of the expected message. Lines and frames both
  // count from 1, so frame 0 is an error, and tap positions above 1 are refused because they are
  // not fractions of the window.
  const std::pair<const char*, const char*> cases[] = {
      {"1 press Space\nx press Space\n", "line 2"},
      {"0 press Space\n", "line 1"},
      {"3 press Banana\n", "unknown key"},
      {"3 tap 2 0.5\n", "fractions"},
      {"3 pointer wiggle 1 0 0\n", "down, move or up"},
      {"3 press Space extra\n", "unexpected"},
      {"1 press Space\n2 send \"Main Camera destroy_banner\n", "line 2: a quote is not closed"},
      {"3 send hero\n", "message name"},
      {"3 send hero hero_kena lots\n", "expected a number"},
      {"3 frame-time 2\n", "0 to 1"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(parse_input_script(text, error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(InputScript, FrameNumbersBeyondAnyRunAreErrorsWithTheirLine) {
  // The press and tap forms add a frame: near the largest integer that would overflow.
  const std::string huge = std::to_string(std::numeric_limits<long>::max());
  // Four ways to be too large: the largest long, where adding the release frame would overflow;
  // one below it; a number that fits no long; and the first frame past the limit. The check has to
  // come before the addition.
  for (const std::string& text : std::vector<std::string>{
           huge + " press Space",
           std::to_string(std::numeric_limits<long>::max() - 1) + " tap 0.5 0.5",
           "99999999999999999999999 key down Space",
           std::to_string(kLastScriptFrame + 1) + " tap 0 0"}) {
    std::string error;
    EXPECT_FALSE(parse_input_script("1 press Space\n" + text + "\n", error)) << text;
    EXPECT_NE(error.find("line 2: frame number beyond any run"), std::string::npos) << error;
  }
  std::string error;
  auto last = parse_input_script(std::to_string(kLastScriptFrame) + " press Space\n", error);
  ASSERT_TRUE(last) << error;
  // The limit applies to the frame that is written. The last one allowed is accepted, and its
  // release may lie one frame beyond it.
  EXPECT_EQ(last->events.back().frame, kLastScriptFrame + 1);
}

TEST(InputScript, KeyNamesMatchInAnyCaseAndAnUnknownOneListsTheValidNames) {
  std::string error;
  auto script = parse_input_script("1 press space\n2 key down LEFTCONTROL\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->events[0].key, Key::Space);
  // Index 2, because the press on the first line already takes two places, one for down and one
  // for up.
  EXPECT_EQ(script->events[2].key, Key::LeftControl);
  EXPECT_FALSE(parse_input_script("1 press Spaec\n", error));
  EXPECT_NE(error.find("unknown key Spaec; keys: Space LeftControl Period"), std::string::npos)
      << error;
}

TEST(InputScript, AFolderIsNotAnInputFile) {
  testing::TempFolder folder("kilat-input-");
  std::string error;
  // A folder needs its own check: on some platforms opening one for reading succeeds and would
  // look like an empty file. A missing file gets a different reason.
  EXPECT_FALSE(read_input_file(folder.path(), error));
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
  EXPECT_FALSE(read_input_file(folder.path() + "/none.txt", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// The receiver for "send" lines. The two values start at -1, which no line in the test sends, so a
// message that never came cannot pass for one that did.
class Banner : public Script {
 public:
  KILAT_MESSAGES(kilat::receive<&Banner::destroy_banner>("destroy_banner"),
                 kilat::receive<&Banner::hit>("hit"), kilat::receive<&Banner::count>("count"))
  int destroyed = 0;
  float last_hit = -1;
  int last_count = -1;
  void destroy_banner() { ++destroyed; }
  void hit(float strength) { last_hit = strength; }
  void count(int n) { last_count = n; }
};

TEST(InputScript, SendDeliversAMessageByNameAsAScriptWould) {
  testing::LogCapture log;
  std::string error;
  auto script = parse_input_script(
      "2 send \"Main Camera\" destroy_banner   # a name with a space\n"
      "2 send \"Main Camera\" hit 0.3\n"
      "3 send \"Main Camera\" count 7\n"
      "3 send \"Main Camera\" hit 2\n"
      "4 send nowhere destroy_banner\n"
      "4 send \"Main Camera\" unheard\n",
      error);
  ASSERT_TRUE(script) << error;
  World world;
  auto& banner = world.create_object("Main Camera").add<Banner>();
  // The world is passed in because "send" events are delivered during this call, with no
  // begin_frame() needed as there is for keys and pointers.
  script->queue_frame(1, world, 1280, 720);
  EXPECT_EQ(banner.destroyed, 0);  // not before its frame
  script->queue_frame(2, world, 1280, 720);
  EXPECT_EQ(banner.destroyed, 1);
  EXPECT_FLOAT_EQ(banner.last_hit, 0.3f);
  // The receiver's parameter decides the type: 7 reaches an int handler, and 2, written without a
  // point, still reaches the float one.
  script->queue_frame(3, world, 1280, 720);
  EXPECT_EQ(banner.last_count, 7);
  EXPECT_FLOAT_EQ(banner.last_hit, 2);
  script->queue_frame(4, world, 1280, 720);  // both failures are logged and the run goes on
  EXPECT_TRUE(log.contains("\"nowhere\" not found")) << log.lines.size();
  EXPECT_TRUE(log.contains("message \"unheard\" has no receiver on \"Main Camera\""));
}

// Writes each event with format_event(), parses the line and compares every field. Fields that a
// kind does not use are compared too, so they must come back with their defaults.
TEST(InputScript, EveryEventWritesALineThatReadsBackTheSame) {
  std::vector<ScriptedEvent> cases(8);
  cases[0].key = Key::Slash;
  cases[1].down = false;
  cases[1].key = Key::Escape;
  cases[2].kind = ScriptedEvent::Kind::Pointer;
  cases[2].pointer_id = 3;
  cases[2].phase = PointerPhase::Move;
  // One third has no finite decimal form, and x is compared exactly below, so the writer has to
  // print enough digits to restore the same double.
  cases[2].x = 1.0 / 3;
  cases[2].y = 0.1;
  cases[3].kind = ScriptedEvent::Kind::Send;
  // Needs quotes around it and escapes inside: a bare space would end the name, a quote would
  // close it early, and # would start a comment.
  cases[3].object = "Main \"Camera\" \\ # 2";
  cases[3].message = "hero_kena";
  cases[3].arg = 1.0f;  // a whole number that must stay a number
  cases[4].kind = ScriptedEvent::Kind::Send;
  cases[4].object = "hero";
  cases[4].message = "tambah_soul";
  cases[5].kind = ScriptedEvent::Kind::Send;
  cases[5].object = "txtSoul";
  cases[5].message = "count";
  cases[5].arg = -12;
  cases[6].kind = ScriptedEvent::Kind::FrameTime;
  cases[6].seconds = 0.0171234f;
  cases[7].kind = ScriptedEvent::Kind::Window;
  cases[7].window = WindowEvent::Minimized;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ScriptedEvent& want = cases[i];
    // Gives the events the frames 5 to 12, so a frame number that is lost or fixed does not go
    // unnoticed.
    want.frame = static_cast<long>(i) + 5;
    const std::string line = format_event(want);
    std::string error;
    auto back = parse_input_script(line + "\n", error);
    ASSERT_TRUE(back) << line << ": " << error;
    // One line must give one event. A key event therefore cannot be written as "press", which
    // would read back as two.
    ASSERT_EQ(back->events.size(), 1u) << line;
    const ScriptedEvent& got = back->events[0];
    EXPECT_EQ(got.frame, want.frame) << line;
    EXPECT_EQ(got.kind, want.kind) << line;
    EXPECT_EQ(got.key, want.key) << line;
    EXPECT_EQ(got.down, want.down) << line;
    EXPECT_EQ(got.pointer_id, want.pointer_id) << line;
    EXPECT_EQ(got.phase, want.phase) << line;
    EXPECT_EQ(got.x, want.x) << line;
    EXPECT_EQ(got.y, want.y) << line;
    EXPECT_EQ(got.object, want.object) << line;
    EXPECT_EQ(got.message, want.message) << line;
    EXPECT_EQ(got.arg, want.arg) << line;
    EXPECT_EQ(got.seconds, want.seconds) << line;
    EXPECT_EQ(got.window, want.window) << line;
  }
}

TEST(InputRecorder, PointerPositionsComeBackToTheSamePixelsAndWholeFramesAreNotWritten) {
  testing::TempFolder folder("kilat-record-");
  const std::string path = folder.path() + "/rec.txt";
  InputRecorder recorder;
  std::string why;
  ASSERT_TRUE(recorder.open(path, {42, 60, "game_level", 1366, 768}, why)) << why;
  // Not on whole pixels, and the window size does not divide it evenly, so rounding on the way
  // through the file would show in the exact comparison below.
  const Vec2 at{1001.37f, 333.3f};
  recorder.pointer(3, {1, PointerPhase::Down, at}, 1366, 768);
  recorder.key(3, Key::Count, true);  // a key the game does not know
  // The recording runs at 60 frames a second, so a frame of 1/60 s is the normal case and is left
  // out; the 0.02 s of frame 4 differs and is written.
  recorder.frame_time(3, 1.0f / 60);
  recorder.frame_time(4, 0.02f);
  ASSERT_TRUE(recorder.close(9, why)) << why;
  std::ifstream in(path);
  // The empty braces make a default iterator, which marks the end of the stream, so the string
  // takes in the whole file.
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // Searching backwards from position 0 can match at the very start alone, so the header has to be
  // the first thing in the file.
  EXPECT_EQ(text.rfind("# Kilat recording: seed 42, 60 fps, scene game_level, 1366x768\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("# 9 frames; replay: kilat --headless --seed 42 --fps 60"),
            std::string::npos);
  std::string error;
  // Header and footer start with #, so the parser skips them and a recording can be replayed as it
  // stands.
  auto script = parse_input_script(text, error);
  ASSERT_TRUE(script) << error;
  // The pointer event and the odd frame time are left. The unknown key and the normal frame have
  // no line.
  ASSERT_EQ(script->events.size(), 2u) << text;
  World world;
  script->queue_frame(3, world, 1366, 768);
  world.input().begin_frame();
  ASSERT_EQ(world.input().pointer_events().size(), 1u);
  EXPECT_EQ(world.input().pointer_events()[0].position, at);
  // queue_frame() hands back the recorded length of the frame, and it must be the same float that
  // was written.
  EXPECT_EQ(script->queue_frame(4, world, 1366, 768), 0.02f);
}

TEST(InputEdges, PressAndReleaseInOneFrameGiveBothEdges) {
  Input input;
  // Both changes arrive before one begin_frame(). Comparing the held state before and after would
  // show nothing, up both times, so the edges have to be kept apart from it or a quick press would
  // be lost.
  input.queue_key(Key::Space, true);
  input.queue_key(Key::Space, false);
  input.begin_frame();
  EXPECT_TRUE(input.key_pressed(Key::Space));
  EXPECT_TRUE(input.key_released(Key::Space));
  EXPECT_FALSE(input.key_held(Key::Space));
  // Nothing was queued in between, so this call has the sole task of clearing the edges of the
  // frame before.
  input.begin_frame();
  EXPECT_FALSE(input.key_released(Key::Space));  // an edge lasts one frame
}

}  // namespace
}  // namespace kilat
