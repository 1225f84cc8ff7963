#include "platform/app/timing_histogram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kilat {
namespace {

const double kLogGrowth = std::log(TimingHistogram::kGrowth);

int bucket_of(double ms) {
  // Also NaN: a clock that misbehaves costs a sample's accuracy, never a wild index.
  if (!(ms >= TimingHistogram::kLowestMs)) return 0;
  const double steps = std::log(ms / TimingHistogram::kLowestMs) / kLogGrowth;
  return std::min(1 + static_cast<int>(steps), TimingHistogram::kBuckets - 1);
}

}  // namespace

void TimingHistogram::add(double ms) {
  if (std::isnan(ms)) ms = 0;
  ++counts_[static_cast<std::size_t>(bucket_of(ms))];
  min_ = count_ == 0 ? ms : std::min(min_, ms);
  max_ = count_ == 0 ? ms : std::max(max_, ms);
  sum_ += ms;
  ++count_;
}

double TimingHistogram::value_of(int bucket) const {
  // Bucket b > 0 holds [lowest * growth^(b-1), lowest * growth^b): its geometric middle. The
  // two end buckets are open, and their samples are nearest the extremes.
  if (bucket == kBuckets - 1) return max_;
  const double middle = bucket == 0 ? min_ : kLowestMs * std::exp((bucket - 0.5) * kLogGrowth);
  return std::clamp(middle, min_, max_);
}

double TimingHistogram::rank(double fraction) const {
  const auto n = static_cast<double>(count_);
  const auto wanted = static_cast<std::uint64_t>(std::max(std::ceil(fraction * n), 1.0));
  std::uint64_t seen = 0;
  for (int b = 0; b < kBuckets; ++b) {
    seen += counts_[static_cast<std::size_t>(b)];
    if (seen >= wanted) return value_of(b);
  }
  return max_;
}

TimingSummary TimingHistogram::summary() const {
  if (count_ == 0) return {};
  return {sum_ / static_cast<double>(count_), rank(0.5), rank(0.99), max_};
}

}  // namespace kilat
