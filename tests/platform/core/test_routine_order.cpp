// The order routines wake in (wake time, then the order their waits began, whether the waits
// came in order or not), and routines ended early among others that wait for the same moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/script.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

/// Counts its own destruction, to tell an ended routine's frame from a leaked one.
struct Tally {
  int* count;
  explicit Tally(int* c) : count(c) {}
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;
  ~Tally() { ++*count; }
};

class Tagger : public Script {
 public:
  std::vector<std::string>* woke = nullptr;
  int* frames_gone = nullptr;
  Routine after(float seconds, std::string tag) {
    const Tally tally(frames_gone);
    co_await wait(seconds);
    woke->push_back(tag);
  }
  /// Two zero waits: each begins while resuming, so each wakes a frame later.
  Routine twice_at_once(std::string tag) {
    const Tally tally(frames_gone);
    co_await wait(0);
    woke->push_back(tag + "@" + std::to_string(world().time().frame_count));
    co_await wait(0);
    woke->push_back(tag + "@" + std::to_string(world().time().frame_count));
  }
};

class RoutineOrder : public ::testing::Test {
 protected:
  Tagger& tagger(const std::string& name) {
    Tagger& t = world.create_object(name).add<Tagger>();
    t.woke = &woke;
    t.frames_gone = &frames_gone;
    return t;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }

  testing::LogCapture capture;
  std::vector<std::string> woke;
  int frames_gone = 0;
  World world;
};

struct Start {
  int frame;  // started after this many frames
  float seconds;
  const char* tag;
};

TEST_F(RoutineOrder, WakeTimeThenTheOrderTheWaitsBegan) {
  const struct {
    const char* name;
    std::vector<Start> starts;
    std::vector<std::string> order;
  } cases[] = {
      {"in order", {{0, 0.1f, "a"}, {0, 0.2f, "b"}, {0, 0.3f, "c"}}, {"a", "b", "c"}},
      {"reversed", {{0, 0.3f, "a"}, {0, 0.2f, "b"}, {0, 0.1f, "c"}}, {"c", "b", "a"}},
      {"ties in start order",
       {{0, 0.5f, "a"}, {0, 0.2f, "b"}, {0, 0.5f, "c"}, {0, 0.2f, "d"}},
       {"b", "d", "a", "c"}},
      {"an out-of-order wait tied with an in-order one comes after it",
       {{0, 0.2f, "x"}, {0, 0.5f, "y"}, {0, 0.2f, "z"}},
       {"x", "z", "y"}},
      {"a later start with a shorter wait",
       {{0, 0.5f, "long"}, {3, 0.1f, "short"}, {3, 0.5f, "last"}},
       {"short", "long", "last"}},
      {"one wait per frame, the pickup's pattern, with one short one among them",
       {{0, 0.8f, "p0"}, {1, 0.8f, "p1"}, {2, 0.8f, "p2"}, {2, 0.0f, "now"}, {3, 0.8f, "p3"}},
       {"now", "p0", "p1", "p2", "p3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    woke.clear();
    Tagger& t = tagger(c.name);
    int frame = 0;
    for (const Start& s : c.starts) {
      for (; frame < s.frame; ++frame) world.step(kFrame);
      t.after(s.seconds, s.tag);
    }
    frames(90);
    EXPECT_EQ(woke, c.order);
    EXPECT_EQ(world.routines().waiting(), 0u);
  }
}

TEST_F(RoutineOrder, AZeroWaitBegunWhileResumingWakesTheNextFrame) {
  Tagger& t = tagger("t");
  frames(1);
  t.twice_at_once("z");
  frames(3);
  EXPECT_EQ(woke, (std::vector<std::string>{"z@2", "z@3"}));
}

TEST_F(RoutineOrder, EndedEarlyAmongOthersDueTheSameMomentWakeNoneOfTheNewcomers) {
  // a, b and c wait for the same moment, interleaved. b goes; its slots go to d, whose waits are
  // longer: b's leftover entries, coming due first, must neither wake d nor anyone twice.
  Tagger& a = tagger("a");
  Tagger& b = tagger("b");
  Tagger& c = tagger("c");
  for (const char* n : {"1", "2", "3"}) {
    a.after(0.5f, std::string("a") + n);
    b.after(0.5f, std::string("b") + n);
    c.after(0.5f, std::string("c") + n);
  }
  world.destroy(b);
  frames(1);
  EXPECT_EQ(frames_gone, 3);
  EXPECT_EQ(world.routines().waiting(), 6u);
  Tagger& d = tagger("d");
  for (const char* n : {"1", "2", "3", "4"}) d.after(1.0f, std::string("d") + n);
  EXPECT_EQ(world.routines().waiting(), 10u);
  frames(35);
  EXPECT_EQ(woke, (std::vector<std::string>{"a1", "c1", "a2", "c2", "a3", "c3"}));
  EXPECT_EQ(world.routines().waiting(), 4u);
  frames(30);
  EXPECT_EQ(woke.size(), 10u);
  EXPECT_EQ(woke.back(), "d4");
  EXPECT_EQ(frames_gone, 13);
}

TEST_F(RoutineOrder, AScriptRemovedWithManyRoutinesEndsThemAllAtOnce) {
  Tagger& many = tagger("many");
  Tagger& other = tagger("other");
  for (int i = 0; i < 1000; ++i) {
    many.after(0.1f + 0.001f * static_cast<float>(i % 37), "many");
    if (i % 100 == 0) other.after(0.2f + 0.05f * static_cast<float>(i / 100), std::to_string(i));
  }
  EXPECT_EQ(world.routines().waiting(), 1010u);
  frames(3);  // none due yet
  world.destroy(many);
  frames(1);
  EXPECT_EQ(frames_gone, 1000);
  EXPECT_EQ(world.routines().waiting(), 10u);
  frames(60);
  EXPECT_EQ(woke, (std::vector<std::string>{"0", "100", "200", "300", "400", "500", "600", "700",
                                            "800", "900"}));
  EXPECT_EQ(frames_gone, 1010);
}

TEST_F(RoutineOrder, AWorldClosedWithRoutinesWaitingEndsEveryOne) {
  {
    World closing;
    Tagger& t = closing.create_object("t").add<Tagger>();
    t.woke = &woke;
    t.frames_gone = &frames_gone;
    for (int i = 0; i < 50; ++i) t.after(0.1f * static_cast<float>(50 - i), "never");
    closing.step(kFrame);
  }
  EXPECT_EQ(frames_gone, 50);
  EXPECT_TRUE(woke.empty());
}

}  // namespace
}  // namespace kilat
