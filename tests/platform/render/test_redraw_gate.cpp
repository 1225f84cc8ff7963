// Which frames a windowed run draws: none while hidden, every one while running, and while
// paused only those after a change plus a slow refresh.
#include <gtest/gtest.h>

#include "platform/render/redraw_gate.h"

namespace kilat {
namespace {

constexpr double kFrame = 1.0 / 60.0;

int drawn(RedrawGate& gate, int frames, bool hidden, bool paused, double& now,
          int changed_every = 0) {
  int count = 0;
  for (int i = 1; i <= frames; ++i) {
    now += kFrame;
    const bool changed = changed_every > 0 && i % changed_every == 0;
    if (gate.due(hidden, paused, changed, now)) ++count;
  }
  return count;
}

TEST(RedrawGate, DrawsWhatTheWindowStateCallsFor) {
  struct Case {
    const char* name;
    bool hidden, paused;
    int changed_every;
    int drawn;  // of 110 frames
  };
  const Case cases[] = {
      {"Running", false, false, 0, 110},
      {"HiddenDrawsNothing", true, false, 0, 0},
      {"HiddenAndPausedDrawsNothingEvenOnInput", true, true, 1, 0},
      // A refresh every half second.
      {"PausedAndStill", false, true, 0, 3},
      {"PausedWithInputEveryTenthFrame", false, true, 10, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedrawGate gate;
    double now = 0;
    drawn(gate, 1, false, false, now);  // a frame drawn before
    EXPECT_EQ(drawn(gate, 110, c.hidden, c.paused, now, c.changed_every), c.drawn);
  }
}

}  // namespace
}  // namespace kilat
