// The run's trace (--trace): a line after every second of frames and after the last frame, with
// the followed objects' state and the stored keys that changed since the line before.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/script.h"
#include "platform/core/world.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/prefs_file.h"
#include "platform/store/prefs_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts its frames, and on given frames writes and deletes store keys and destroys "ghost".
class Walker : public Script {
 public:
  // The trace prints these fields in this order. The space and bar in `label` check that the text
  // is quoted, since a bare bar separates the sections of a line.
  KILAT_FIELDS(KILAT_FIELD(Walker, count), KILAT_FIELD(Walker, label), KILAT_FIELD(Walker, ready))
  int count = 0;
  std::string label = "a b | c";
  bool ready = false;
  void frame_step() override {
    ++count;
    ready = count >= 100;
    // At 60 fps the reports come at frames 60, 120 and 150, so each of the three key changes lands
    // in an interval of its own.
    if (count == 30) world().prefs().set_int("coins", 30);
    if (count == 100) world().prefs().set_int("lives", 2);
    if (count == 130) world().prefs().delete_key("old");
    if (count == 70) destroy(find("ghost"));
  }
};

class SceneTraceTest : public ::testing::Test {
 protected:
  SceneTraceTest() {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // run opens it. "old" is there to be deleted; "same" is left alone and must not appear in the
    // trace.
    std::ofstream(store, std::ios::binary) << encode_prefs_file({{"old", 1}, {"same", 5}});
  }
  // Runs the probe scene headless with the trace following `objects`; the trace's lines.
  std::vector<std::string> run(std::vector<std::string> args,
                               const std::vector<std::string>& objects) {
    AppSetup setup;
    setup.first_scene = "probe";
    setup.register_scenes = [](World& world) {
      world.register_scene("probe", [](World& w) {
        GameObject& walker = w.create_object("walker");
        walker.set_position({1.5f, -2, 0});
        // A kinematic body has a velocity to report but does not fall, so y is still -2 after 60
        // frames.
        walker.add<RigidBody>(RigidBody::BodyType::Kinematic);
        walker.add<Walker>();
        w.create_object("ghost").set_position({7, 8, 0});
      });
    };
    args.insert(args.end(), {"--headless", "--prefs", store, "--trace", trace});
    for (const std::string& name : objects) args.insert(args.end(), {"--trace-object", name});
    EXPECT_EQ(run_app(setup, args), 0);
    return lines_of(trace);
  }

  // `folder` must stay ahead of `store` and `trace`, whose initialisers use its path.
  testing::TempFolder folder{"kilat-trace-"};
  testing::LogCapture log;
  std::string store = folder.path() + "/prefs.dat";
  std::string trace = folder.path() + "/run.trace";
};

struct CadenceCase {
  const char* name;
  std::vector<std::string> args;
  const char* fps;
  std::vector<std::string> starts;  // each line's beginning, after the header
};

TEST_F(SceneTraceTest, ALineAfterEverySecondOfFramesAndAfterTheLast) {
  // At 60 fps, 150 frames give reports at 60 and 120 and a last one at 2.5 s. When the last frame
  // also completes a second, as in the 30 fps case, it gets one line, not two.
  const CadenceCase cases[] = {
      {"a last frame between seconds",
       {"--frames", "150"},
       "60",
       {"frame 60 time=1 time_scale=1 |", "frame 120 time=2 time_scale=1 |",
        "frame 150 time=2.5 time_scale=1 |"}},
      {"30 fps, ending on a second",
       {"--frames", "60", "--fps", "30"},
       "30",
       {"frame 30 ", "frame 60 "}},
      {"no frame at all", {"--frames", "0"}, "60", {"frame 0 time=0 "}},
  };
  for (const CadenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = run(c.args, {"walker"});
    // The cases share one trace path, so this count also fails if a run appends to the file
    // instead of replacing it.
    ASSERT_EQ(lines.size(), c.starts.size() + 1);
    EXPECT_EQ(lines[0],
              "# Kilat trace: seed 1, " + std::string(c.fps) + " fps, scene probe; follows walker");
    for (std::size_t i = 0; i < c.starts.size(); ++i)
      EXPECT_TRUE(lines[i + 1].starts_with(c.starts[i])) << lines[i + 1];
  }
}

TEST_F(SceneTraceTest, FollowedObjectsShowTheirPlaceTheirBodyAndTheirScriptsFields) {
  // "nobody" is never created: a followed name without an object reads "none", just as a destroyed
  // one does.
  const std::vector<std::string> lines = run({"--frames", "120"}, {"walker", "ghost", "nobody"});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1].find("| walker x=1.5 y=-2 vx=0 vy=0 count=60 label=\"a b | c\" ready=false | "
                          "ghost x=7 y=8 | nobody none"),
            std::string::npos)
      << lines[1];
  // Destroyed at frame 70: no longer there by the next line.
  EXPECT_NE(lines[2].find("count=120 label=\"a b | c\" ready=true | ghost none | nobody none"),
            std::string::npos)
      << lines[2];
}

TEST_F(SceneTraceTest, EachLineListsTheKeysChangedSinceTheLineBefore) {
  const std::vector<std::string> lines = run({"--frames", "150"}, {});
  ASSERT_EQ(lines.size(), 4u);
  // Whole lines are compared, so the seeded keys must be absent here, and coins=30 must not come
  // back in the next line.
  EXPECT_EQ(lines[1], "frame 60 time=1 time_scale=1 | prefs coins=30");
  EXPECT_EQ(lines[2], "frame 120 time=2 time_scale=1 | prefs lives=2");
  EXPECT_EQ(lines[3], "frame 150 time=2.5 time_scale=1 | prefs old=none");
}

}  // namespace
}  // namespace kilat
