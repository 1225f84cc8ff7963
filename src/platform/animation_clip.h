#pragma once
// An animation clip: sprite frames shown one after another at a fixed rate.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/sprite.h"

namespace kilat {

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
    const auto n = static_cast<std::size_t>(frames_begun(seconds));
    return loop ? n % frames.size() : std::min(n, frames.size() - 1);
  }
  /// A time a little before frame_at next changes after `seconds` (infinity when it never does):
  /// until then it gives the frame it gives at `seconds`.
  [[nodiscard]] double frame_holds_until(double seconds) const {
    if (frames.size() < 2 || !(fps > 0)) return std::numeric_limits<double>::infinity();
    const double begun = seconds > 0 ? frames_begun(seconds) : 0.0;
    if (!loop && begun + 1 >= static_cast<double>(frames.size()))
      return std::numeric_limits<double>::infinity();
    // The margin, a thousandth of a frame, is far above the rounding of the product.
    return (begun + 1 - 1e-3) / fps;
  }

 private:
  // Frames begun, counting over loops. A hair of slack, so that frame n shows at n / fps even
  // after frame times have been summed.
  [[nodiscard]] double frames_begun(double seconds) const {
    return std::floor(seconds * fps + 1e-6);
  }
};

}  // namespace kilat
