/*
 * Collects two times per frame and turns them into JSON figures. Recording only appends; the
 * copying and sorting wait until the JSON is asked for. A long run leaves its first 600 frames out
 * of the summaries, while the frame count still covers the whole run.
 */
#include "platform/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace kilat {

namespace {

constexpr long kWarmUpFrames = 600;

std::string format(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string summary_json(const TimingSummary& s) {
  return "{\"mean\": " + format(s.mean) + ", \"p50\": " + format(s.p50) +
         ", \"p99\": " + format(s.p99) + ", \"max\": " + format(s.max) + "}";
}

}  // namespace

TimingSummary summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double fraction) {
    // Nearest rank: the smallest sample with at least `fraction` of the series at or below it.
    const auto n = static_cast<double>(samples.size());
    // Ranks count from 1, indexes from 0: for 150 samples at 0.99, ceil(148.5) = 149 gives index
    // 148, the second largest.
    const auto index = static_cast<std::size_t>(std::max(std::ceil(fraction * n), 1.0)) - 1;
    return samples[std::min(index, samples.size() - 1)];
  };
  const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
  return {sum / static_cast<double>(samples.size()), rank(0.5), rank(0.99), samples.back()};
}

long FrameStats::measured_from(long frames) {
  // Frames are numbered from 1: a run of 601 measures just its last frame, a run of 600 measures
  // them all.
  return frames > kWarmUpFrames ? kWarmUpFrames + 1 : 1;
}

void FrameStats::reserve(long frames) {
  logic_ms_.reserve(static_cast<std::size_t>(std::max(frames, 0L)));
  draw_ms_.reserve(static_cast<std::size_t>(std::max(frames, 0L)));
}

void FrameStats::record(double logic_ms, double draw_ms) {
  logic_ms_.push_back(logic_ms);
  draw_ms_.push_back(draw_ms);
}

std::string FrameStats::json() const {
  const auto frames = static_cast<long>(logic_ms_.size());
  const long from = measured_from(frames);
  // From frame number to offset: 601 skips 600 samples. With no frames it is 0, and both empty
  // series summarise to zeros.
  const auto skip = static_cast<std::ptrdiff_t>(from - 1);
  const std::vector<double> logic(logic_ms_.begin() + skip, logic_ms_.end());
  const std::vector<double> draw(draw_ms_.begin() + skip, draw_ms_.end());
  return "{\"frames\": " + std::to_string(frames) + ", \"measured_from\": " + std::to_string(from) +
         ", \"first_frame_ms\": " + format(first_frame_ms_) +
         ", \"logic_ms\": " + summary_json(summarise(logic)) +
         ", \"draw_ms\": " + summary_json(summarise(draw)) + "}";
}

}  // namespace kilat
