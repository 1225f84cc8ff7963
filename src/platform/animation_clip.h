#pragma once
// An animation clip: sprite frames shown one after another at a fixed rate.
#include <algorithm>
#include <cmath>
#include <cstddef>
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
    // A hair of slack, so that frame n shows at n / fps even after frame times have been summed.
    const auto n = static_cast<std::size_t>(std::floor(seconds * fps + 1e-6));
    return loop ? n % frames.size() : std::min(n, frames.size() - 1);
  }
};

}  // namespace kilat
