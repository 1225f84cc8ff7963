/*
 * Holds each frame back until it is due and reports the real time since the previous one, reading
 * time and sleeping only through the given Clock.
 */
#include "platform/app/frame_pacer.h"

#include <chrono>
#include <thread>

namespace kilat {

// Both functions share one origin, so their times count from the same zero and never go negative,
// which wait() needs to recognise its first call.
FramePacer::Clock FramePacer::system_clock() {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point origin = Steady::now();
  return {[origin] { return std::chrono::duration<double>(Steady::now() - origin).count(); },
          [origin](double until) {
            std::this_thread::sleep_until(origin + std::chrono::duration_cast<Steady::duration>(
                                                       std::chrono::duration<double>(until)));
          }};
}

FramePacer::FramePacer(double period, Clock clock) : period_(period), clock_(std::move(clock)) {}

double FramePacer::wait() {
  double now = clock_.now();
  if (last_ < 0) {
    next_ = now;
  } else if (now < next_) {
    clock_.sleep_until(next_);
    now = clock_.now();
  } else if (now > next_ + period_) {
    next_ = now;  // too far behind: a new schedule, no burst of catch-up frames
  }
  const double elapsed = last_ < 0 ? 0 : now - last_;
  last_ = now;
  // Counted from the due time, not from now: with a period of 0.5, a frame due at 1.0 that starts
  // at 1.2 is still followed by one due at 1.5.
  next_ += period_;
  return elapsed;
}

}  // namespace kilat
