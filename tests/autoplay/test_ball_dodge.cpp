// The player's test of a jump against an electric ball's line: a ball low along the ground is
// cleared by a jump timed to it, one at the chest only by a second jump, a ball behind the hero
// is no danger, and a double jump's arc lasts as long as the hero is up.
#include <gtest/gtest.h>

#include "autoplay/ball_dodge.h"

namespace {

using autoplay::ball_clearance;
using autoplay::BallLine;
using autoplay::jump_height;
using autoplay::JumpPlan;

constexpr kilat::Vec2 kHero{0, -2};

TEST(BallDodge, AJumpClearsALowBallThatStandingMeets) {
  // Half a second off at 8 units a second, level with the shins.
  const BallLine ball{{4, -1.6f}, {-8, 0}, 0.4f};
  EXPECT_LT(ball_clearance(ball, kHero, {.never = true}), 0);
  EXPECT_GT(ball_clearance(ball, kHero, {.key_in = 0}), 0.3f) << "at the top of the arc";
  EXPECT_LT(ball_clearance(ball, kHero, {.key_in = 25}), 0) << "still on the ground";
}

TEST(BallDodge, AChestHighBallNeedsTheSecondJump) {
  const BallLine ball{{7, -0.8f}, {-8, 0}, 0.4f};
  EXPECT_LT(ball_clearance(ball, kHero, {.never = true}), 0);
  EXPECT_LT(ball_clearance(ball, kHero, {.key_in = 0}), 0) << "the single jump rises into it";
  float best = -1e9f;
  for (int second = 15; second <= autoplay::kSecondJumpLast; ++second)
    best = std::max(best, ball_clearance(ball, kHero, {.key_in = 0, .second_after = second}));
  EXPECT_GT(best, 0);
}

TEST(BallDodge, ABallBehindOrGoingAwayIsNoDanger) {
  EXPECT_GT(ball_clearance({{-3, -1.5f}, {-8, 0}, 0.4f}, kHero, {.never = true}), 100);
  EXPECT_GT(ball_clearance({{3, -1.5f}, {8, 0}, 0.4f}, kHero, {.never = true}), 100);
}

TEST(BallDodge, TheArcOfADoubleJumpLastsUntilTheHeroIsDown) {
  EXPECT_EQ(jump_height(0, -1), 0);
  EXPECT_NEAR(jump_height(30, -1), 1.41f, 0.05f) << "the single jump's top";
  EXPECT_EQ(jump_height(70, -1), 0) << "down again";
  EXPECT_GT(jump_height(50, 28), 1.9f) << "the second jump lifts it higher";
  EXPECT_GT(jump_height(40, autoplay::kSecondJumpLast), jump_height(40, -1))
      << "the last second key the player tries still comes while the hero rises";
  EXPECT_GT(jump_height(90, 15), 0) << "an early second jump keeps it up for 1.5 s";
}

}  // namespace
