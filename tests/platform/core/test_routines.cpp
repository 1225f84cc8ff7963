// Timed routines: first step inside the starting call, waits in scaled time, frozen at time
// scale 0, ended with their object, resumed after the frame steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/script.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

class Waiter : public Script {
 public:
  std::vector<std::string> log;
  long resumed_frame = -1;
  bool frame_step_ran_this_frame = false;
  void frame_step() override { frame_step_ran_this_frame = true; }
  Routine run(float seconds) {
    log.push_back("first");
    co_await wait(seconds);
    resumed_frame = world().time().frame_count;
    log.push_back(frame_step_ran_this_frame ? "after-frame-step" : "before-frame-step");
    co_await wait(seconds);
    log.push_back("second");
  }
  void clear_flag() { frame_step_ran_this_frame = false; }
};

class RoutineTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      waiter.clear_flag();
      world.step(kFrame);
    }
  }
  testing::LogCapture capture;
  World world;
  GameObject& object = world.create_object("waiter");
  Waiter& waiter = object.add<Waiter>();
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallThatStartsIt) {
  waiter.run(1.0f);
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineTest, WaitsScaledSecondsAndResumesAfterTheFrameSteps) {
  frames(1);
  waiter.run(0.5f);  // started at t = 1/60; due at 31/60
  frames(29);
  EXPECT_EQ(waiter.log.size(), 1u);
  frames(1);
  EXPECT_EQ(waiter.resumed_frame, 31);
  EXPECT_EQ(waiter.log.back(), "after-frame-step");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesTheWait) {
  waiter.run(0.1f);
  world.time().time_scale = 0;
  frames(600);
  EXPECT_EQ(waiter.log.size(), 1u);
  world.time().time_scale = 1;
  frames(6);
  EXPECT_EQ(waiter.log.size(), 2u);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheWait) {
  world.time().time_scale = 0.5f;
  waiter.run(0.1f);
  frames(11);
  EXPECT_EQ(waiter.log.size(), 1u);
  frames(1);
  EXPECT_EQ(waiter.log.size(), 2u);
}

TEST_F(RoutineTest, EndsWithItsObject) {
  waiter.run(0.1f);
  world.destroy(object);
  for (int i = 0; i < 30; ++i) world.step(kFrame);  // the waiter is gone after the first
  EXPECT_EQ(world.routines().waiting(), 0u);
  EXPECT_EQ(world.object_count(), 0u);
}

TEST_F(RoutineTest, EndsWithItsScriptWhileTheObjectLives) {
  // The removed script's routine is ended at once; the object and its other script go on, and a
  // script added in its place (often at the same address) gets none of the old routines.
  auto& other = object.add<Waiter>();
  waiter.run(0.1f);
  other.run(0.1f);
  world.destroy(waiter);
  world.step(kFrame);
  EXPECT_EQ(world.routines().waiting(), 1u);
  auto& replacement = object.add<Waiter>();
  for (int i = 0; i < 12; ++i) world.step(kFrame);
  EXPECT_TRUE(replacement.log.empty());
  EXPECT_EQ(other.log.back(), "second");
  EXPECT_EQ(world.routines().waiting(), 0u);
}

TEST_F(RoutineTest, AScriptMarkedForRemovalDoesNotResumeBeforeItGoes) {
  class Remover : public Script {
   public:
    Component* target = nullptr;
    void frame_step() override {
      if (target != nullptr) world().destroy(*target);
    }
  };
  auto& remover = world.create_object("remover").add<Remover>();
  waiter.run(1.0f / 60);
  remover.target = &waiter;  // marked in the frame steps, before the wake that same frame
  world.advance(kFrame);
  EXPECT_EQ(waiter.log.size(), 1u);
  world.finish_frame();
  EXPECT_EQ(world.routines().waiting(), 0u);
}

TEST_F(RoutineTest, ThousandsWaitingAtOnceAllWakeOnTime) {
  // One per frame, like a soul pickup: each resumes 48 frames after it began.
  class Pickup : public Script {
   public:
    int woke = 0;
    Routine follow() {
      co_await wait(0.8f);
      ++woke;
    }
    void frame_step() override { follow(); }
  };
  auto& pickup = world.create_object("pickup").add<Pickup>();
  for (int i = 0; i < 2000; ++i) world.step(kFrame);
  EXPECT_EQ(pickup.woke, 2000 - 48);
  EXPECT_EQ(world.routines().waiting(), 48u);
}

TEST_F(RoutineTest, AFailedLookupEndsOnlyThatRoutineWithALogLine) {
  class Seeker : public Script {
   public:
    bool after = false;
    Routine seek() {
      co_await wait(0.01f);
      (void)find("nowhere")->name();
      after = true;
    }
  };
  auto& seeker = object.add<Seeker>();
  seeker.seek();
  frames(2);
  EXPECT_FALSE(seeker.after);
  EXPECT_TRUE(capture.contains("routine on \"waiter\": \"nowhere\" not found"));
}

}  // namespace
}  // namespace kilat
