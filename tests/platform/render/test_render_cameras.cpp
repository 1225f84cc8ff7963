// Cameras on the output: bars on narrow outputs, the whole of wide ones, viewports, depth order and
// clearing.
#include <gtest/gtest.h>

#include "platform/render/test_render_scene.h"

namespace kilat {
namespace {

using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::near_color;
using testing::RenderScene;
using testing::solid_image;

TEST(RenderLetterbox, BarsOnlyOnOutputsNarrowerThan16By9) {
  struct Case {
    int width, height;
    Rect area;
  };
  const Case cases[] = {
      {320, 180, {0, 0, 320, 180}},   // 16:9, no bars
      {320, 240, {0, 30, 320, 180}},  // 4:3, bars above and below
      {400, 180, {0, 0, 400, 180}},   // wider: the world fills it, the camera sees more across
      {320, 256, {0, 38, 320, 180}},  // 5:4, bars above and below
      {320, 181, {0, 0, 320, 180}},   // an odd pixel goes to the bottom bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    RenderScene scene(c.width, c.height);
    EXPECT_EQ(scene.graphics->game_area(), c.area);
    scene.camera->background = {0, 0, 1, 1};
    // A sprite far larger than the view must stay inside the game area too.
    scene.add_sprite("huge", {0, 0}, solid_image(4, 4, kRed), {100, 100}).sorting_order = 1;
    const Image picture = scene.render();
    const int x0 = static_cast<int>(c.area.x), y0 = static_cast<int>(c.area.y);
    const int x1 = x0 + static_cast<int>(c.area.w) - 1, y1 = y0 + static_cast<int>(c.area.h) - 1;
    EXPECT_TRUE(near_color(picture.at(x0, y0), kRed));
    EXPECT_TRUE(near_color(picture.at(x1, y1), kRed));
    if (y0 > 0) {
      EXPECT_TRUE(near_color(picture.at(x0, y0 - 1), kBlack));
    }
    if (y1 + 1 < c.height) {
      EXPECT_TRUE(near_color(picture.at(x0, y1 + 1), kBlack));
    }
    if (x0 > 0) {
      EXPECT_TRUE(near_color(picture.at(x0 - 1, y0), kBlack));
    }
    if (x1 + 1 < c.width) {
      EXPECT_TRUE(near_color(picture.at(x1 + 1, y0), kBlack));
    }
  }
}

TEST(RenderLetterbox, OutputAndGameAreaFollowTheImageSize) {
  RenderScene scene(640, 480);
  EXPECT_EQ(scene.graphics->width(), 640);
  EXPECT_EQ(scene.graphics->height(), 480);
  const Image picture = scene.render();
  EXPECT_EQ(picture.width(), 640);
  EXPECT_EQ(picture.height(), 480);
  // The view keeps its 10 units of height over the 360 rows of the game area.
  const Vec2 top = scene.camera->world_to_screen({0, 5, 0}, *scene.graphics);
  const Vec2 bottom = scene.camera->world_to_screen({0, -5, 0}, *scene.graphics);
  EXPECT_FLOAT_EQ(top.y, 60);
  EXPECT_FLOAT_EQ(bottom.y, 420);
}

TEST(RenderCameras, ViewportsAndDepthOrder) {
  RenderScene scene;  // its camera: depth 0, the whole game area
  scene.camera->background = {0, 0, 1, 1};
  GameObject& second = scene.world.create_object("second");
  second.local_position = {100, 0, -10};
  auto& overlay = second.add<Camera>();
  overlay.viewport = {0.5f, 0, 0.5f, 0.5f};  // the lower right quarter
  overlay.depth = 1;
  overlay.background = {0, 1, 0, 1};
  scene.add_sprite("seen by the overlay", {100, 0}, solid_image(4, 4, kRed), {1, 1});
  Image picture = scene.render();
  EXPECT_TRUE(near_color(picture.at(80, 45), kBlue));     // upper left: the main view
  EXPECT_TRUE(near_color(picture.at(250, 45), kBlue));    // upper right: still the main view
  EXPECT_TRUE(near_color(picture.at(170, 100), kGreen));  // the overlay's own background
  EXPECT_TRUE(near_color(picture.at(240, 135), kRed));    // the overlay's centre: the sprite

  // Below the main camera, the overlay is painted over by it.
  overlay.depth = -1;
  picture = scene.render();
  EXPECT_TRUE(near_color(picture.at(240, 135), kBlue));

  // Without clearing, the main camera draws its sprites over what is already there.
  overlay.depth = 1;
  overlay.clear = false;
  picture = scene.render();
  EXPECT_TRUE(near_color(picture.at(170, 100), kBlue));
  EXPECT_TRUE(near_color(picture.at(240, 135), kRed));
}

TEST(RenderCameras, DisabledCameraDrawsNothing) {
  RenderScene scene;
  scene.camera->background = {1, 0, 0, 1};
  scene.camera->set_enabled(false);
  EXPECT_TRUE(near_color(scene.render().at(160, 90), kBlack));
  scene.camera->set_enabled(true);
  EXPECT_TRUE(near_color(scene.render().at(160, 90), kRed));
}

}  // namespace
}  // namespace kilat
