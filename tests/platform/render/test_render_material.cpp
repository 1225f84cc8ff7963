// The renderer's own material: a texture offset slides the picture and the texture repeats, so a
// scrolling backdrop shows an endless band.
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

TEST(RenderMaterial, OffsetAndTilingWrapTheTexture) {
  struct Case {
    const char* what;
    Vec2 offset, tiling;
    // Texture halves seen at u = 0.1, 0.3, 0.6, 0.85 across the upper row: R red, G green.
    const char* upper;
    const char* lower;  // the same on the lower row: B blue, W white
  };
  const Case cases[] = {
      {"no offset", {0, 0}, {1, 1}, "RRGG", "BBWW"},
      {"a quarter to the right wraps the left edge round", {0.25f, 0}, {1, 1}, "RGGR", "BWWB"},
      {"a negative offset wraps the other way", {-0.25f, 0}, {1, 1}, "GRRG", "WBBW"},
      {"whole turns change nothing", {2.25f, 0}, {1, 1}, "RGGR", "BWWB"},
      {"tiling 2 repeats the picture", {0, 0}, {2, 1}, "RGRG", "BWBW"},
      {"half a height up swaps the rows", {0, 0.5f}, {1, 1}, "BBWW", "RRGG"},
  };
  const float us[] = {0.1f, 0.3f, 0.6f, 0.85f};
  auto letter = [](Rgba8 c) {
    if (testing::near_color(c, kRed, 10)) return 'R';
    if (testing::near_color(c, kGreen, 10)) return 'G';
    if (testing::near_color(c, kBlue, 10)) return 'B';
    if (testing::near_color(c, kWhite, 10)) return 'W';
    return '?';
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScene scene;
    auto& band = scene.add_sprite("band", {0, 0}, quadrant_image(), {8, 4});
    band.material().texture_offset = c.offset;
    band.material().tiling = c.tiling;
    const Image picture = scene.render();
    std::string upper, lower;
    for (const float u : us) {
      upper += letter(scene.at(picture, {-4 + 8 * u, 1.1f}));
      lower += letter(scene.at(picture, {-4 + 8 * u, -1.1f}));
    }
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(lower, c.lower);
  }
}

TEST(RenderMaterial, ScrollingMovesThePictureLeft) {
  RenderScene scene;
  auto& band = scene.add_sprite("band", {0, 0}, quadrant_image(), {8, 4});
  // The red-green edge sits at u = 0.5; an offset of 0.1 moves it to u = 0.4 (x = -0.8).
  band.material().texture_offset = {0.1f, 0};
  const Image picture = scene.render();
  EXPECT_TRUE(near_color(scene.at(picture, {-1.0f, 1}), kRed));
  EXPECT_TRUE(near_color(scene.at(picture, {-0.6f, 1}), kGreen));
}

}  // namespace
}  // namespace kilat
