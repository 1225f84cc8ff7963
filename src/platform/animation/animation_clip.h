#pragma once
// An animation clip: sprite frames shown one after another at a fixed rate.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/sprite.h"

namespace kilat {

/// std::floor for x >= 0, without the library call that a build for plain x86-64 makes of it
/// (a frame change asks for it): doubles from 2^52 up are whole already.
[[nodiscard]] inline double floor_of_positive(double x) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52
  return x < kWhole ? static_cast<double>(static_cast<std::int64_t>(x)) : x;
}

struct AnimationClip {
  std::vector<Sprite> frames;
  float fps = 10;
  bool loop = true;

  /// Seconds for one play of every frame; 0 for a clip without frames or rate.
  [[nodiscard]] double length() const {
    return frames.empty() || !(fps > 0) ? 0.0 : static_cast<double>(frames.size()) / fps;
  }
  /// The frame shown `seconds` after the clip began: it wraps when looping and holds the last
  /// frame otherwise.
  [[nodiscard]] std::size_t frame_at(double seconds) const {
    if (frames.empty() || !(fps > 0) || !(seconds > 0)) return 0;
    return frame_of(frames_begun(seconds));
  }
  struct Span {
    std::size_t frame;
    double holds_until;
  };
  /// frame_at(seconds), and a time a little before it next changes (infinity when it never does):
  /// until then it gives that frame.
  [[nodiscard]] Span frame_span(double seconds) const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (frames.empty() || !(fps > 0)) return {0, kNever};
    const double begun = seconds > 0 ? frames_begun(seconds) : 0.0;
    const std::size_t frame = frame_of(begun);
    if (frames.size() < 2 || (!loop && frame == frames.size() - 1)) return {frame, kNever};
    // The margin, a thousandth of a frame, is far above the rounding of the product.
    return {frame, (begun + 1 - 1e-3) / fps};
  }

 private:
  // Frames begun, counting over loops. A hair of slack, so that frame n shows at n / fps even
  // after frame times have been summed.
  [[nodiscard]] double frames_begun(double seconds) const {
    return floor_of_positive(seconds * fps + 1e-6);
  }
  [[nodiscard]] std::size_t frame_of(double begun) const {
    const auto n = static_cast<std::size_t>(begun);
    return loop ? n % frames.size() : std::min(n, frames.size() - 1);
  }
};

}  // namespace kilat
