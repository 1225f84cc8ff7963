// Widgets drawn through the real SDL renderer into an off-screen image: text pixels appear where
// the layout puts them, and a hidden canvas leaves the output untouched.
#include <gtest/gtest.h>

#include "platform/backend/sdl_graphics.h"
#include "platform/ui/test_ui_graphics.h"
#include "platform/ui/ui_text.h"

namespace kilat {
namespace {

/// Pixels brighter than `level` in each channel inside an output rectangle (x, y top-left).
int bright_pixels(const Image& image, Rect area, int level) {
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
      const Rgba8 p = image.at(x, y);
      if (p.r > level && p.g > level && p.b > level) ++count;
    }
  return count;
}

TEST(UiOffscreen, UiOffscreenTextLandsWhereItsRectIs) {
  auto graphics = SdlGraphics::offscreen(640, 360);
  ASSERT_NE(graphics, nullptr);
  World world;
  GameObject& root = world.create_object("Canvas");
  Canvas& canvas = root.add<Canvas>();
  GameObject& label = world.create_object("txtFarDistance", &root);
  label.add<UiText>("Farthest distance : 0m", 40);
  UiRect& rect = *label.get<UiRect>();
  rect.anchor_at({0, 1});  // top left
  rect.size = {700, 80};

  graphics->clear({0, 0, 0, 1});
  world.ui().draw(*graphics);
  const Image frame = graphics->read_pixels();
  const Rect text_area = rect.screen_rect(*graphics);
  EXPECT_EQ(text_area, (Rect{0, 0, 350, 40}));
  EXPECT_GT(bright_pixels(frame, text_area, 200), 100);
  EXPECT_EQ(bright_pixels(frame, {0, 60, 640, 300}, 200), 0);  // nothing below it

  canvas.set_enabled(false);
  graphics->clear({0, 0, 0, 1});
  world.ui().draw(*graphics);
  EXPECT_EQ(bright_pixels(graphics->read_pixels(), {0, 0, 640, 360}, 200), 0);
}

}  // namespace
}  // namespace kilat
