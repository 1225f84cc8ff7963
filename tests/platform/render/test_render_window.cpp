// The window backend under SDL's dummy video driver: it opens without a display, draws, and its
// output and game area follow the window's size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/test_render_scene.h"

namespace kilat {
namespace {

using testing::kBlack;
using testing::near_color;

TEST(RenderWindow, OpensHeadlessAndFollowsResize) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // tests never need a display
  testing::LogCapture log;
  auto window = SdlGraphics::open_window("Kilat test", 180, 320);  // asked in portrait
  ASSERT_NE(window, nullptr) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_EQ(window->width(), 320);  // the game is landscape
  EXPECT_EQ(window->height(), 180);

  SDL_SetWindowSize(window->window(), 400, 300);
  SDL_PumpEvents();
  EXPECT_EQ(window->width(), 400);
  EXPECT_EQ(window->height(), 300);
  EXPECT_EQ(window->game_area(), (Rect{0, 37, 400, 225}));

  window->clear({0, 0, 0, 1});
  window->set_clip(window->game_area());
  window->clear({1, 0, 0, 1});
  window->set_clip({});
  const Image picture = window->read_pixels();
  ASSERT_EQ(picture.width(), 400);
  EXPECT_TRUE(near_color(picture.at(200, 150), {255, 0, 0, 255}));
  EXPECT_TRUE(near_color(picture.at(200, 10), kBlack));
  window->present();
}

}  // namespace
}  // namespace kilat
