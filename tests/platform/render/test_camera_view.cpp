// Orthographic camera: the world rectangle it sees, the mapping to output pixels and back, and
// the main camera mark.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/test_render_scene.h"

namespace kilat {
namespace {

using testing::kFrame;
using testing::RenderScene;

// Places orthographic cameras in small worlds and compares their view rectangles and pixel
// mappings with values worked out by hand. The view tests set position, turn and size first and
// then read the result, while the mapping tests also need a graphics output, whose size decides
// the game area and so the scale. The last test uses a bare world, because the main mark is kept
// there and not in the picture. Floats that pass through a rotation or a round trip are compared
// with a small tolerance.
void expect_rect_near(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.w, b.w, 1e-4f);
  EXPECT_NEAR(a.h, b.h, 1e-4f);
}

TEST(CameraView, ViewRectFollowsPositionSizeAspectAndTurn) {
  struct Case {
    const char* what;
    Vec3 position;
    float half_height, aspect, turn;
    Rect expected;
  };
  // A rectangle is its lower left corner and its size. For the moved camera, half the width is 5 *
  // 2 = 10, so the corner is (3 - 10, -1 - 5) = (-7, -6) and the size 20 by 10. The camera's z
  // plays no part.
  const Case cases[] = {
      {"at the origin", {0, 0, -10}, 5, 2, 0, {-10, -5, 20, 10}},
      {"moved", {3, -1, -4}, 5, 2, 0, {-7, -6, 20, 10}},
      {"smaller and square", {0, 0, 0}, 2, 1, 0, {-2, -2, 4, 4}},
      {"a quarter turn swaps the extents", {0, 0, 0}, 5, 2, 90, {-5, -10, 10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    GameObject& o = world.create_object("camera");
    o.local_position = c.position;
    o.local_rotation = {0, 0, c.turn};
    auto& cam = o.add<Camera>();
    cam.half_height = c.half_height;
    cam.aspect = c.aspect;
    EXPECT_FLOAT_EQ(cam.half_width(), c.half_height * c.aspect);
    expect_rect_near(cam.view_rect(), c.expected);
  }
}

TEST(CameraView, WorldToScreenKnownPoints) {
  RenderScene scene(320, 240);  // game area rows 30 to 210
  scene.camera->object().local_position = {3, 1, -10};
  const auto& g = *scene.graphics;
  const Vec2 centre = scene.camera->world_to_screen({3, 1, 0}, g);
  EXPECT_FLOAT_EQ(centre.x, 160);
  EXPECT_FLOAT_EQ(centre.y, 120);
  const float hw = scene.camera->half_width();
  // Pixel rows count downwards while world y grows upwards, so the view's top edge lands on row
  // 30, the first row of the game area.
  const Vec2 top_right = scene.camera->world_to_screen({3 + hw, 1 + 5, 0}, g);
  EXPECT_NEAR(top_right.x, 320, 1e-3f);
  EXPECT_NEAR(top_right.y, 30, 1e-3f);
}

TEST(CameraView, ScreenToWorldInvertsWorldToScreen) {
  struct Case {
    const char* what;
    int width, height;
    Rect viewport;
    float turn;
  };
  const Case cases[] = {
      {"16:9 output", 320, 180, {0, 0, 1, 1}, 0},
      {"4:3 output", 640, 480, {0, 0, 1, 1}, 0},
      {"a viewport in the lower right", 400, 180, {0.5f, 0, 0.5f, 0.5f}, 0},
      {"a turned camera", 320, 180, {0, 0, 1, 1}, 30},
  };
  // The points have z 0 because the way back returns z 0, whatever the camera's own depth. With
  // the camera turned by 30, the last point lies about 5.7 above the view's centre, outside its
  // half height of 5, and must still come back unchanged.
  const Vec3 points[] = {{0, 0, 0}, {2.5f, -1.25f, 0}, {-7, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScene scene(c.width, c.height);
    scene.camera->object().local_position = {1, 2, -10};
    scene.camera->object().local_rotation = {0, 0, c.turn};
    scene.camera->viewport = c.viewport;
    for (const Vec3 p : points) {
      const Vec2 s = scene.camera->world_to_screen(p, *scene.graphics);
      const Vec3 back = scene.camera->screen_to_world(s, *scene.graphics);
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
      EXPECT_EQ(back.z, 0);
    }
  }
}

TEST(CameraView, TurnedViewShowsTheWorldTurnedBack) {
  RenderScene scene;
  scene.camera->object().local_rotation = {0, 0, 90};
  // With the camera turned a quarter to the left, a point above the centre appears to its right.
  const Vec2 s = scene.camera->world_to_screen({0, 2, 0}, *scene.graphics);
  // 180 rows show 10 world units, which makes 18 pixels a unit.
  EXPECT_NEAR(s.x, 160 + 2 * 18, 1e-3f);
  EXPECT_NEAR(s.y, 90, 1e-3f);
}

TEST(CameraView, MainCameraMarkAndItsEnd) {
  World world;
  EXPECT_EQ(world.main_camera().get(), nullptr);
  GameObject& a = world.create_object("a");
  GameObject& b = world.create_object("b");
  auto& first = a.add<Camera>();
  auto& second = b.add<Camera>();
  // Adding a camera does not mark it, even when it is the first in the world.
  EXPECT_FALSE(first.is_main());
  first.set_main(true);
  EXPECT_EQ(world.main_camera().get(), &a);
  second.set_main(false);  // not the main one: changes nothing
  EXPECT_TRUE(first.is_main());
  second.set_main(true);
  EXPECT_TRUE(second.is_main());
  EXPECT_FALSE(first.is_main());

  // The mark ends with its camera and does not fall back to the first one, which is still listed.
  world.destroy(Obj(b));
  world.step(kFrame);
  EXPECT_EQ(world.main_camera().get(), nullptr);
  EXPECT_EQ(world.render().cameras().size(), 1u);
}

}  // namespace
}  // namespace kilat
