#pragma once
// Per-frame timings of a run, summarised at exit as JSON (the --stats option). The first ten
// seconds at 60 fps are warm-up (scene build, first allocations) and are left out of the figures
// when the run is longer than that.
#include <string>
#include <vector>

namespace kilat {

/// Mean, median, 99th percentile and maximum of a series of milliseconds.
struct TimingSummary {
  double mean = 0, p50 = 0, p99 = 0, max = 0;
};

/// Summarises the samples (an empty series gives zeros); percentiles by nearest rank.
[[nodiscard]] TimingSummary summarise(std::vector<double> samples);

class FrameStats {
 public:
  /// The first frame counted in the figures of a run of `frames` frames: 601, or 1 for a run of
  /// 600 frames or fewer.
  [[nodiscard]] static long measured_from(long frames);

  /// Space for a run of `frames` frames, so that recording never allocates.
  void reserve(long frames);
  /// The times of one frame, in milliseconds: everything but drawing, and drawing.
  void record(double logic_ms, double draw_ms);
  /// Milliseconds from the start of the program to the end of its first frame.
  void set_first_frame_ms(double ms) { first_frame_ms_ = ms; }

  /// {"frames", "measured_from", "first_frame_ms", "logic_ms" {mean, p50, p99, max},
  /// "draw_ms" {...}} over the measured frames.
  [[nodiscard]] std::string json() const;

 private:
  std::vector<double> logic_ms_;
  std::vector<double> draw_ms_;
  double first_frame_ms_ = 0;
};

}  // namespace kilat
