#include "autoplay/ball_dodge.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace autoplay {

using namespace kilat;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Box2D's steps, the jump's speed and gravity, and the frame or two a key takes to lift it.
constexpr float kPhysicsStep = 0.02f;
constexpr float kJumpSpeed = 5.2f;
constexpr float kGravity = 9.81f;
constexpr float kJumpLag = 0.03f;
// The body that a ball hurts, about the hero's feet.
constexpr float kBodyHalfWidth = 0.3f;
constexpr float kBodyLow = 0.05f;
constexpr float kBodyHigh = 1.35f;
constexpr int kArcFrames = 150;  // longer than any jump lasts

float simulated_height(int frames, int second_after) {
  const float t = static_cast<float>(frames) * kFrame;
  const float second_at = static_cast<float>(second_after) * kFrame + kJumpLag;
  float v = kJumpSpeed;
  float y = 0;
  bool doubled = second_after < 0;
  for (float at = kJumpLag; at < t; at += kPhysicsStep) {
    // The second jump counts only while the hero still rises.
    if (!doubled && at >= second_at) {
      if (v >= 0) v += kJumpSpeed / 2;
      doubled = true;
    }
    y += v * kPhysicsStep;
    v -= kGravity * kPhysicsStep;
    if (y < 0) return 0;
  }
  return y;
}

using Arcs = std::array<std::array<float, kArcFrames>, kSecondJumpLast + 2>;

const Arcs& arcs() {
  static const Arcs table = [] {
    Arcs out{};
    for (int second = -1; second <= kSecondJumpLast; ++second)
      for (int f = 0; f < kArcFrames; ++f)
        out[static_cast<std::size_t>(second + 1)][static_cast<std::size_t>(f)] =
            simulated_height(f, second);
    return out;
  }();
  return table;
}

}  // namespace

float jump_height(int frames, int second_after) {
  if (frames <= 0 || frames >= kArcFrames) return 0;
  const int second = std::clamp(second_after, -1, kSecondJumpLast);
  return arcs()[static_cast<std::size_t>(second + 1)][static_cast<std::size_t>(frames)];
}

float ball_clearance(const BallLine& ball, Vec2 hero, const JumpPlan& plan) {
  // Only the frames in which the ball is level with the body matter.
  const float reach = kBodyHalfWidth + ball.radius + 0.5f;
  if (ball.velocity.x > -0.1f) return 1e9f;
  const float enters = (ball.at.x - (hero.x + reach)) / -ball.velocity.x;
  const float leaves = (ball.at.x - (hero.x - reach)) / -ball.velocity.x;
  if (leaves < 0) return 1e9f;
  const int first = std::max(0, static_cast<int>(std::floor(enters / kFrame)));
  const int last = static_cast<int>(std::ceil(leaves / kFrame));
  float closest = 1e9f;
  for (int f = first; f <= last; ++f) {
    const float t = static_cast<float>(f) * kFrame;
    const Vec2 centre = ball.at + ball.velocity * t;
    const float feet = hero.y + (plan.never ? 0 : jump_height(f - plan.key_in, plan.second_after));
    const float dx = std::max(std::abs(centre.x - hero.x) - kBodyHalfWidth, 0.0f);
    const float dy = std::max({feet + kBodyLow - centre.y, centre.y - (feet + kBodyHigh), 0.0f});
    closest = std::min(closest, std::sqrt(dx * dx + dy * dy) - ball.radius);
  }
  return closest;
}

}  // namespace autoplay
