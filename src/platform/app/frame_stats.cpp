/*
 * Collects two times per frame and writes their mean, percentiles and maximum as JSON. The first
 * 600 frames go into vectors and later ones into histograms; json() reads the vectors if no later
 * frame came and the histograms otherwise, never a mix of both.
 */
#include "platform/app/frame_stats.h"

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
    // For five samples and 0.5, ceil(2.5) is 3, so index 2, the middle one. The lower bound of 1
    // keeps the subtraction from wrapping round below zero.
    const auto index = static_cast<std::size_t>(std::max(std::ceil(fraction * n), 1.0)) - 1;
    return samples[std::min(index, samples.size() - 1)];
  };
  const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
  return {sum / static_cast<double>(samples.size()), rank(0.5), rank(0.99), samples.back()};
}

FrameStats::FrameStats() {
  // Room for the whole warm-up is set aside now, so push_back in record() never reallocates in the
  // middle of a run.
  warm_logic_ms_.reserve(kWarmUpFrames);
  warm_draw_ms_.reserve(kWarmUpFrames);
}

void FrameStats::record(double logic_ms, double draw_ms) {
  if (frames_ < static_cast<std::uint64_t>(kWarmUpFrames)) {
    warm_logic_ms_.push_back(logic_ms);
    warm_draw_ms_.push_back(draw_ms);
  } else {
    logic_ms_.add(logic_ms);
    draw_ms_.add(draw_ms);
  }
  ++frames_;
}

std::string FrameStats::json() const {
  // A run of exactly 600 frames still counts as short, since its histograms are empty; from 601
  // frames on, the figures leave the warm-up out.
  const bool short_run = frames_ <= static_cast<std::uint64_t>(kWarmUpFrames);
  const long from = short_run ? 1 : kWarmUpFrames + 1;
  return "{\"frames\": " + std::to_string(frames_) +
         ", \"measured_from\": " + std::to_string(from) +
         ", \"first_frame_ms\": " + format(first_frame_ms_) + ", \"logic_ms\": " +
         summary_json(short_run ? summarise(warm_logic_ms_) : logic_ms_.summary()) +
         ", \"draw_ms\": " +
         summary_json(short_run ? summarise(warm_draw_ms_) : draw_ms_.summary()) + "}";
}

}  // namespace kilat
