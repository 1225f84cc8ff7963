// The F3 overlay's figures over the last second of frames, and its drawing in the corner.
#include <gtest/gtest.h>

#include "platform/backend/sdl_graphics.h"
#include "platform/ui/debug_overlay.h"

namespace kilat {
namespace {

TEST(DebugOverlay, FiguresCoverTheLastSecondOfFrames) {
  DebugOverlay overlay;
  EXPECT_EQ(overlay.text(), "no frames yet");
  // An old slow second, then a steady one: only the steady one counts.
  for (int i = 0; i < 60; ++i) overlay.record(50, 9, 9);
  for (int i = 0; i < 59; ++i) overlay.record(16.0, 0.25, 4.0);
  overlay.record(22.0, 0.25, 4.0);
  EXPECT_EQ(overlay.text(), "62.1 fps  16.1 ms (max 22.0)  logic 0.25 ms  draw 4.00 ms");
}

TEST(DebugOverlay, DrawsInTheTopLeftCornerOnlyWhenShown) {
  auto graphics = SdlGraphics::offscreen(320, 180);
  ASSERT_TRUE(graphics);
  DebugOverlay overlay;
  overlay.record(16.7, 0.3, 4);
  const auto corner_dark = [&] {
    graphics->clear({1, 1, 1, 1});
    overlay.draw(*graphics, 0);
    const Rgba8 p = graphics->read_pixels().at(1, 1);
    return p.r < 128;
  };
  EXPECT_FALSE(corner_dark()) << "hidden by default";
  overlay.toggle();
  EXPECT_TRUE(corner_dark());
  EXPECT_EQ(graphics->read_pixels().at(300, 170), (Rgba8{255, 255, 255, 255}));
  overlay.toggle();
  EXPECT_FALSE(corner_dark());
}

}  // namespace
}  // namespace kilat
