#pragma once
// The ground as the player sees it on the screen: where it is, how high, and where it is not.
// The surface lines of each chunk's ground pieces are read once, when the chunk first shows,
// in the chunk's own space; the chunks only scroll, so each look places the lines of the chunks
// near the stretch looked at where their chunk is now.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/obj.h"

namespace autoplay {

/// A hole ahead: where its near edge and its far edge are, as distances from `x`.
struct Hole {
  float starts = 0;
  float ends = 0;
};

class GroundView {
 public:
  /// Looks at the ground pieces among the children of `level`'s chunks from x0 to x1; without
  /// a level there is no ground.
  void look(const kilat::GameObject* level, float x0, float x1);
  /// The top of the highest ground at x within the stretch looked at; nothing over a hole.
  [[nodiscard]] std::optional<float> top(float x) const;
  /// The first hole within `range` ahead of x: ground that is missing, or lower than `floor_y`.
  /// A hole that goes on past the range ends at `range`.
  [[nodiscard]] std::optional<Hole> hole_ahead(float x, float floor_y, float range);

 private:
  struct Segment {
    kilat::Vec2 a, b;  // left to right
  };
  struct Span {
    float from, to;
  };
  // One chunk's surface in its own space, and where its ends were at the last look.
  struct Chunk {
    kilat::Obj handle;
    const kilat::GameObject* object = nullptr;
    std::vector<Segment> lines;
    float seen_x0 = 0, seen_x1 = 0;  // world x of its ends when last placed
    std::uint64_t look = 0;          // the last look that found it among the level's chunks
  };
  Chunk& chunk_for(kilat::GameObject& chunk);
  void place(Chunk& chunk, float x0, float x1);

  std::vector<Chunk> chunks_;
  std::uint64_t looks_ = 0;
  std::vector<Segment> surface_;  // the lines near the stretch, in world space
  std::vector<Span> solid_;       // capacities kept from look to look
};

}  // namespace autoplay
