#pragma once
// Jumping an electric ball. The ball flies straight at its own speed, so where it will be in each
// coming frame is known from two looks at it; the hero's jump, with or without its second jump,
// has a known arc. The player tries the jumps it could start now or a frame later against the
// ball's line and takes the one that stays farthest from it, as late as that keeps the margin.
#include "platform/core/math.h"

namespace autoplay {

/// A ball in flight: where it is now, its velocity in units a second, its radius.
struct BallLine {
  kilat::Vec2 at;
  kilat::Vec2 velocity;
  float radius = 0;
};

/// A jump: its key `key_in` frames from now (negative: that many frames ago), its second jump's
/// key `second_after` frames after the first (negative: none). `never` stays on the ground.
struct JumpPlan {
  int key_in = 0;
  int second_after = -1;
  bool never = false;
};

/// The closest the ball comes to the hero's body (from its feet at `hero` when the plan's jump
/// starts, or standing there) until it has passed, less its radius; negative when it hits.
[[nodiscard]] float ball_clearance(const BallLine& ball, kilat::Vec2 hero, const JumpPlan& plan);

/// The hero's feet over the take-off ground `frames` frames after a jump's key, its second key
/// `second_after` frames after the first (negative: none); 0 once it is down again.
[[nodiscard]] float jump_height(int frames, int second_after);

/// The frames after the first key at which a second one still lifts the hero (while it rises).
inline constexpr int kSecondJumpLast = 30;

}  // namespace autoplay
