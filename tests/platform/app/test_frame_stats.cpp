// Frame timings: the percentiles of a long run come from a fixed-size histogram, close to the
// exact figures, and the warm-up is left out of them as before.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/frame_stats.h"
#include "platform/app/timing_histogram.h"

namespace kilat {
namespace {

struct SeriesCase {
  const char* name;
  std::function<double(int)> sample;  // the i-th frame's milliseconds
};

TEST(TimingHistogram, PercentilesStayWithinHalfAPercentOfTheExactOnes) {
  const SeriesCase cases[] = {
      {"Steady", [](int) { return 4.2; }},
      {"ZeroDrawingOfAHeadlessRun", [](int) { return 0.0; }},
      {"EvenSpread", [](int i) { return 0.01 + 0.001 * (i % 100000); }},
      // A hitch every 150 frames: the 99th percentile sits on the hitches.
      {"RareHitches", [](int i) { return i % 150 == 0 ? 48.0 + (i % 7) : 3.0 + (i % 13) * 0.01; }},
      {"HeavyTail", [](int i) { return std::exp((i % 997) / 100.0) / 1000.0; }},
      {"BeyondTheHighestBucket", [](int i) { return i % 2 == 0 ? 2e6 : 1.0; }},
  };
  for (const auto& [name, sample] : cases) {
    TimingHistogram histogram;
    std::vector<double> samples;
    for (int i = 0; i < 200000; ++i) {
      histogram.add(sample(i));
      samples.push_back(sample(i));
    }
    const TimingSummary exact = summarise(samples);
    const TimingSummary got = histogram.summary();
    EXPECT_NEAR(got.mean, exact.mean, 1e-9 * exact.mean) << name;
    EXPECT_EQ(got.max, exact.max) << name;
    EXPECT_NEAR(got.p50, exact.p50, 0.005 * exact.p50 + 1e-4) << name;
    EXPECT_NEAR(got.p99, exact.p99, 0.005 * exact.p99 + 1e-4) << name;
  }
}

TEST(TimingHistogram, AnEmptySeriesAndNonsenseSamplesGiveNoWildFigures) {
  EXPECT_EQ(TimingHistogram().summary().max, 0);
  TimingHistogram h;
  h.add(std::nan(""));
  h.add(-3);
  h.add(1.5);
  const TimingSummary s = h.summary();
  EXPECT_EQ(h.count(), 3u);
  EXPECT_EQ(s.max, 1.5);
  EXPECT_GE(s.p50, -3);
  EXPECT_LE(s.p99, 1.5);
}

// The figures written by json(), read back by key.
double field(const std::string& json, const std::string& group, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\": ", json.find("\"" + group + "\""));
  return std::stod(json.substr(at + key.size() + 4));
}

TEST(FrameStats, AShortRunIsExactAndALongOneLeavesTheWarmUpOut) {
  FrameStats short_run;
  for (int i = 1; i <= 600; ++i) short_run.record(i, 0);
  const std::string s = short_run.json();
  EXPECT_NE(s.find("\"frames\": 600, \"measured_from\": 1"), std::string::npos) << s;
  EXPECT_EQ(field(s, "logic_ms", "p50"), 300);
  EXPECT_EQ(field(s, "logic_ms", "p99"), 594);
  EXPECT_EQ(field(s, "logic_ms", "max"), 600);

  // The warm-up's slow frames are not in the figures of a longer run.
  FrameStats long_run;
  for (int i = 1; i <= 600; ++i) long_run.record(1000, 1000);
  for (int i = 601; i <= 100600; ++i) long_run.record(2 + (i % 2), 0.5);
  const std::string l = long_run.json();
  EXPECT_NE(l.find("\"frames\": 100600, \"measured_from\": 601"), std::string::npos) << l;
  EXPECT_EQ(field(l, "logic_ms", "max"), 3);
  EXPECT_NEAR(field(l, "logic_ms", "mean"), 2.5, 1e-4);
  EXPECT_NEAR(field(l, "logic_ms", "p99"), 3, 0.015);
  EXPECT_NEAR(field(l, "draw_ms", "p50"), 0.5, 0.0025);
}

}  // namespace
}  // namespace kilat
