#pragma once
// Per-frame timings of a run, summarised at exit as JSON (the --stats option). The first ten
// seconds at 60 fps are warm-up (scene build, first allocations) and are left out of the figures
// when the run is longer than that. Memory stays the same however long the run: the warm-up's
// samples are kept for exact figures of short runs, later frames go into fixed-size histograms.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/timing_histogram.h"

namespace kilat {

/// Summarises the samples (an empty series gives zeros); percentiles by nearest rank.
[[nodiscard]] TimingSummary summarise(std::vector<double> samples);

class FrameStats {
 public:
  FrameStats();
  /// The times of one frame, in milliseconds: everything but drawing, and drawing.
  void record(double logic_ms, double draw_ms);
  /// Milliseconds from the start of the program to the end of its first frame.
  void set_first_frame_ms(double ms) { first_frame_ms_ = ms; }

  /// {"frames", "measured_from" (601, or 1 for a run of 600 frames or fewer), "first_frame_ms",
  /// "logic_ms" {mean, p50, p99, max}, "draw_ms" {...}} over the measured frames.
  [[nodiscard]] std::string json() const;

 private:
  std::vector<double> warm_logic_ms_, warm_draw_ms_;  // frames up to the warm-up's end
  TimingHistogram logic_ms_, draw_ms_;                // frames after it
  std::uint64_t frames_ = 0;
  double first_frame_ms_ = 0;
};

}  // namespace kilat
