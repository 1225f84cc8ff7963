// The frame pacer on a simulated clock: one sleep per frame to the frame's deadline, a schedule
// that holds through small overruns, and a fresh schedule after a stall.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/frame_pacer.h"

namespace kilat {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

struct SimulatedClock {
  double time = 0;
  int reads = 0;
  std::vector<double> sleeps;  // the deadlines slept to
  FramePacer::Clock clock() {
    return {[this] {
              ++reads;
              return time;
            },
            [this](double until) {
              sleeps.push_back(until);
              if (until > time) time = until;
            }};
  }
};

TEST(FramePacer, SleepsOnceToEachDeadlineWithoutSpinning) {
  SimulatedClock sim;
  FramePacer pacer(kPeriod, sim.clock());
  EXPECT_EQ(pacer.wait(), 0);
  for (int frame = 1; frame <= 120; ++frame) {
    sim.time += 0.004;  // the frame's work
    const int reads_before = sim.reads;
    const double elapsed = pacer.wait();
    EXPECT_NEAR(elapsed, kPeriod, 1e-9) << frame;
    EXPECT_LE(sim.reads - reads_before, 2) << "the clock is polled: a spin";
  }
  ASSERT_EQ(sim.sleeps.size(), 120u);
  // Deadlines are whole periods from the start: no drift from summing frame times.
  EXPECT_NEAR(sim.sleeps.back(), 120 * kPeriod, 1e-9);
  EXPECT_NEAR(sim.time, 120 * kPeriod, 1e-9);
}

TEST(FramePacer, OverrunsAndStalls) {
  struct Case {
    const char* name;
    double work;            // the slow frame's work, seconds
    double next_due_after;  // how long after the slow frame ends the next one after it starts
  };
  const Case cases[] = {
      // Late by 6 ms: the next frame starts at once and the one after is back on the old grid.
      {"SmallOverrunKeepsTheGrid", kPeriod + 0.006, kPeriod - 0.006},
      // A second's stall: a new grid from its end, not 60 frames at once.
      {"StallStartsANewSchedule", 1.0, kPeriod},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedClock sim;
    FramePacer pacer(kPeriod, sim.clock());
    pacer.wait();
    sim.time += c.work;
    const double slow_end = sim.time;
    EXPECT_NEAR(pacer.wait(), c.work, 1e-9);  // no sleep: it is already late
    EXPECT_TRUE(sim.sleeps.empty());
    pacer.wait();
    EXPECT_NEAR(sim.time - slow_end, c.next_due_after, 1e-9);
    EXPECT_EQ(sim.sleeps.size(), 1u);
  }
}

}  // namespace
}  // namespace kilat
