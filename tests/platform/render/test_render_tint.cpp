// Tint, alpha, flips and turns of sprites, read back from an off-screen image.
#include <gtest/gtest.h>

#include "platform/render/test_render_scene.h"

namespace kilat {
namespace {

using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::near_color;
using testing::quadrant_image;
using testing::RenderScene;
using testing::solid_image;

TEST(RenderTint, MultiplyAndAdditiveOverGrey) {
  struct Case {
    const char* what;
    TintMode mode;
    Color tint;
    Rgba8 expected;  // a grey 100 picture over a black background
  };
  // Multiply scales each channel, stops at 255 and then applies alpha: 100 * 4 gives 255, and 100
  // at half alpha over black gives 50. Additive adds 255 times the tint, and alpha scales both
  // parts: half red is 100 + 127.5, about 228, and blue 1 at alpha 0.5 is 50 + 127.5, about 178.
  // In the last row 224 is 20 + 255 * 0.2 * 4, so a channel of 5 counts as 4 there.
  const Case cases[] = {
      {"white leaves the picture", TintMode::Multiply, {1, 1, 1, 1}, {100, 100, 100, 255}},
      {"darker channels", TintMode::Multiply, {0.5f, 1, 0, 1}, {50, 100, 0, 255}},
      {"a channel of 2 doubles", TintMode::Multiply, {2, 1, 1, 1}, {200, 100, 100, 255}},
      {"a channel of 4 saturates", TintMode::Multiply, {4, 1, 1, 1}, {255, 100, 100, 255}},
      {"half alpha", TintMode::Multiply, {1, 1, 1, 0.5f}, {50, 50, 50, 255}},
      {"additive black shows the plain picture",
       TintMode::Additive,
       {0, 0, 0, 1},
       {100, 100, 100, 255}},
      {"additive red 5 glows red", TintMode::Additive, {5, 0, 0, 1}, {255, 100, 100, 255}},
      {"additive blue 70 glows blue", TintMode::Additive, {0, 0, 70, 1}, {100, 100, 255, 255}},
      {"additive half red", TintMode::Additive, {0.5f, 0, 0, 1}, {228, 100, 100, 255}},
      {"additive alpha fades picture and glow",
       TintMode::Additive,
       {0, 0, 1, 0.5f},
       {50, 50, 178, 255}},
      {"above 1 still counts under a low alpha",
       TintMode::Additive,
       {5, 0, 0, 0.2f},
       {224, 20, 20, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScene scene;
    auto& s = scene.add_sprite("grey", {0, 0}, solid_image(16, 16, {100, 100, 100, 255}));
    s.tint_mode = c.mode;
    s.color = c.tint;
    // near_color compares red, green and blue within 3 levels, which absorbs halves such as 227.5.
    // It ignores alpha, so the 255 in the expected colours is not checked.
    EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), c.expected));
  }
}

TEST(RenderTint, AdditiveGlowKeepsToTheShape) {
  // A picture whose right half is transparent: the glow must not fill its empty half.
  auto half = std::make_shared<Image>(16, 16);
  // Only columns 0 to 7 are painted. The sprite is 2 units wide, so the painted half ends at world
  // x = 0, and the samples at -0.5 and 0.5 fall on columns 4 and 12, well away from that border.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) half->set(x, y, {100, 100, 100, 255});
  RenderScene scene;
  auto& s = scene.add_sprite("half", {0, 0}, half);
  s.tint_mode = TintMode::Additive;
  s.color = {0, 0, 70, 1};
  const Image picture = scene.render();
  EXPECT_TRUE(near_color(scene.at(picture, {-0.5f, 0}), {100, 100, 255, 255}));
  // The glow is strong enough to saturate blue, so even a slight leak into the empty half would
  // show against the black background.
  EXPECT_TRUE(near_color(scene.at(picture, {0.5f, 0}), {0, 0, 0, 255}));
}

TEST(RenderTint, PictureChangesReachTheScreen) {
  RenderScene scene;
  auto image = std::make_shared<Image>(16, 16);
  for (Rgba8& p : image->mutable_pixels()) p = kRed;
  // The sprite and the test share this one image. It is edited in place below, so the pointer
  // stays the same and the renderer has to notice that the pixels changed.
  auto& s = scene.add_sprite("changing", {0, 0}, image);
  s.tint_mode = TintMode::Additive;  // its glow copy must follow too
  s.color = {0, 0, 1, 1};
  // Red from the picture plus a full blue glow reads as magenta.
  EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), {255, 0, 255, 255}));
  // The colour stays green while alpha drops to 0. Black on screen then needs both copies to be
  // fresh: an old picture would leave red behind, and an old glow would leave blue.
  for (Rgba8& p : image->mutable_pixels()) p = {0, 255, 0, 0};  // now fully transparent
  EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), {0, 0, 0, 255}));
}

TEST(RenderTint, NegativeScaleFlipsAndRotationTurns) {
  struct Case {
    const char* what;
    Vec3 scale;
    float rotation;
    Rgba8 upper_left, lower_right;
  };
  // World y points up, so (-1, 1) is the upper left. A quarter turn counter-clockwise carries the
  // upper right quadrant there, which gives green, and the lower left one to the lower right,
  // which gives blue. A clockwise turn would swap the two.
  const Case cases[] = {
      {"as drawn", {1, 1, 1}, 0, kRed, kWhite},
      {"flipped left to right", {-1, 1, 1}, 0, kGreen, kBlue},
      {"flipped upside down", {1, -1, 1}, 0, kBlue, kGreen},
      {"both flips", {-1, -1, 1}, 0, kWhite, kRed},
      {"half a turn", {1, 1, 1}, 180, kWhite, kRed},
      {"a quarter turn counter-clockwise", {1, 1, 1}, 90, kGreen, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScene scene;
    // At 4 by 4 units each quadrant is 2 units wide, so the samples at (-1, 1) and (1, -1) hit
    // quadrant centres, far from any colour border.
    auto& s = scene.add_sprite("quadrants", {0, 0}, quadrant_image(), {4, 4});
    s.object().local_scale = c.scale;
    s.object().local_rotation = {0, 0, c.rotation};
    const Image picture = scene.render();
    EXPECT_TRUE(near_color(scene.at(picture, {-1, 1}), c.upper_left));
    EXPECT_TRUE(near_color(scene.at(picture, {1, -1}), c.lower_right));
  }
}

TEST(RenderTint, PivotAndParentTransformPlaceTheSprite) {
  RenderScene scene;
  GameObject& parent = scene.world.create_object("parent");
  parent.local_position = {2, 0, 0};
  parent.local_scale = {2, 2, 1};
  auto& s = scene.add_sprite("child", {0, 0}, solid_image(16, 16, kRed), {1, 1});
  // With false the child keeps its local values, so its local (0, 0) lands on the parent's (2, 0)
  // and the parent's scale makes the 1 by 1 sprite 2 by 2.
  s.object().set_parent(&parent, false);
  s.sprite.pivot = {0, 0};  // the lower-left corner sits on the position
  const Image picture = scene.render();
  // World square from (2, 0) to (4, 2).
  EXPECT_TRUE(near_color(scene.at(picture, {3, 1}), kRed));
  // This point is half a unit left of the square and the next is half a unit below it, so a sprite
  // that is shifted or too large shows up in one of them.
  EXPECT_TRUE(near_color(scene.at(picture, {1.5f, 1}), {0, 0, 0, 255}));
  EXPECT_TRUE(near_color(scene.at(picture, {3, -0.5f}), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace kilat
