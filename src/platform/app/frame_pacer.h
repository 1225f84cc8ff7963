#pragma once
// Frames on a fixed schedule: each frame starts at the previous start plus the period, and the
// wait for it is a single sleep, never a spin. A frame that overran by less than a period is
// followed at once and the schedule holds; after a longer stall (a debugger, a suspended
// laptop) the schedule starts again from now rather than rushing frames to catch up.
#include <functional>

namespace kilat {

class FramePacer {
 public:
  /// Where the pacer reads the time and how it sleeps, in seconds; tests give a simulated clock.
  struct Clock {
    std::function<double()> now;
    std::function<void(double until)> sleep_until;
  };
  /// The steady system clock and a real sleep.
  static Clock system_clock();

  FramePacer(double period, Clock clock);
  explicit FramePacer(double period) : FramePacer(period, system_clock()) {}

  /// Sleeps until the next frame is due; returns the real seconds since the previous frame began
  /// (one period on schedule, 0 for the first frame).
  double wait();

 private:
  double period_;
  Clock clock_;
  double next_ = 0;   // when the next frame is due
  double last_ = -1;  // when the previous frame began; negative before the first
};

}  // namespace kilat
