// The muted sound's badge: drawn only while the player's mute key holds, at the bottom centre of
// the game area at every shape of screen, and nowhere else.
#include <gtest/gtest.h>

#include "platform/backend/sdl_graphics.h"
#include "platform/ui/mute_badge.h"

namespace kilat {
namespace {

// Renders the badge offscreen at six output sizes and judges it by geometry and by pixels. Each
// parameter gives one size; the test takes the badge's rectangle from the game area, checks where
// it lies, then clears, draws and reads back once unmuted and once muted, counting the pixels
// inside it that are not white.
struct Shape {
  const char* name;
  int width, height;
};

class MuteBadgeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MuteBadgeTest, ShowsAtTheBottomCentreOfTheGameAreaOnlyWhileMuted) {
  const Shape& s = GetParam();
  auto graphics = SdlGraphics::offscreen(s.width, s.height);
  ASSERT_TRUE(graphics);
  const Rect area = graphics->game_area();
  const Rect r = MuteBadge::place(area);
  EXPECT_NEAR(r.x + r.w / 2, area.x + area.w / 2, 1);
  // With a game area 720 high starting at y 0, the top edge must lie below 612.
  EXPECT_GT(r.y, area.y + area.h * 0.85f);
  EXPECT_LE(r.y + r.h, area.y + area.h);

  const Rgba8 white{255, 255, 255, 255};
  auto painted = [&](bool muted) {
    // White again before each draw, so a counted pixel comes from this call alone.
    graphics->clear({1, 1, 1, 1});
    MuteBadge::draw(*graphics, muted);
    const Image shown = graphics->read_pixels();
    int changed = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        if (!(shown.at(x, y) == white)) ++changed;
    EXPECT_EQ(shown.at(static_cast<int>(r.x) - 2, static_cast<int>(r.y) - 2), white)
        << "nothing outside its square";
    return changed;
  };
  EXPECT_EQ(painted(false), 0);
  // Nine tenths leaves room for unpainted corners or edges.
  EXPECT_GT(painted(true), static_cast<int>(r.w * r.h * 0.9f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MuteBadgeTest,
                         ::testing::Values(Shape{"W16x9", 1280, 720}, Shape{"W20x9", 1600, 720},
                                           Shape{"W21x9", 1680, 720}, Shape{"W16x10", 1280, 800},
                                           Shape{"W4x3", 1024, 768}, Shape{"W5x4", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kilat
