#pragma once
// A fixed-size summary of a series of milliseconds, however long: the count, sum and extremes
// exactly, and the rest in logarithmic buckets 1% wide, so that a percentile read from it is
// within half a percent of the true sample. Adding a sample never allocates.
#include <array>
#include <cstdint>

namespace kilat {

/// Mean, median, 99th percentile and maximum of a series of milliseconds.
struct TimingSummary {
  double mean = 0, p50 = 0, p99 = 0, max = 0;
};

class TimingHistogram {
 public:
  /// Takes one sample, in milliseconds.
  void add(double ms);
  /// Mean and maximum exactly; p50 and p99 by nearest rank, each the middle of its bucket
  /// kept within the extremes. An empty series gives zeros.
  [[nodiscard]] TimingSummary summary() const;
  [[nodiscard]] std::uint64_t count() const { return count_; }

  // Samples under kLowestMs share the first bucket; over kHighestMs, the last.
  static constexpr double kLowestMs = 1e-4;
  static constexpr double kHighestMs = 1e6;
  static constexpr double kGrowth = 1.01;
  static constexpr int kBuckets = 2316;  // 1 + ceil(log(kHighestMs / kLowestMs) / log(kGrowth))

 private:
  [[nodiscard]] double value_of(int bucket) const;
  [[nodiscard]] double rank(double fraction) const;

  std::array<std::uint64_t, kBuckets> counts_{};
  std::uint64_t count_ = 0;
  double sum_ = 0, min_ = 0, max_ = 0;
};

}  // namespace kilat
