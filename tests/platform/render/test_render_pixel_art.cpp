// Pixel art from text grids: colours, transparency, frames, outline, scaling and fills.
#include <gtest/gtest.h>

#include "platform/render/pixel_art.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

constexpr Rgba8 kInk = hex_color(0x102030);
constexpr Rgba8 kGold = hex_color(0xffcc00);
constexpr Rgba8 kClear{};

TEST(RenderPixelArt, GridCharactersBecomePixels) {
  testing::LogCapture log;
  const Palette palette{{'k', kInk}, {'y', kGold}};
  // The rows are 3, 2, 4 and 1 characters long, so the third sets the width and the others must be
  // padded. The log capture above has to exist before this call, because the unknown 'q' is
  // reported while the grid is read.
  const Image image = pixel_image({"ky.", " k", "yyyy", "q"}, palette);
  ASSERT_EQ(image.width(), 4);  // the longest row
  ASSERT_EQ(image.height(), 4);
  EXPECT_EQ(image.at(0, 0), kInk);
  EXPECT_EQ(image.at(1, 0), kGold);
  EXPECT_EQ(image.at(2, 0), kClear);  // '.'
  EXPECT_EQ(image.at(3, 0), kClear);  // past the end of a short row
  EXPECT_EQ(image.at(0, 1), kClear);  // ' '
  EXPECT_EQ(image.at(3, 2), kGold);
  EXPECT_EQ(image.at(0, 3), (Rgba8{255, 0, 255, 255}));  // unknown: shows as magenta
  EXPECT_TRUE(log.contains("\"q\""));
  // The second argument becomes the alpha, and the first splits into one byte per channel.
  EXPECT_EQ(hex_color(0x123456, 7), (Rgba8{0x12, 0x34, 0x56, 7}));
}

TEST(RenderPixelArt, StripFramesCutEqualFrames) {
  const ImagePtr strip = pixel_art({"k..yy.kk.", "k..yy.kk."}, {{'k', kInk}, {'y', kGold}});
  // Nine columns cut into three frames give 3 pixels each: "k..", "yy." and "kk.".
  const std::vector<Sprite> frames = strip_frames(strip, 3, 8, {0.5f, 0});
  ASSERT_EQ(frames.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[static_cast<std::size_t>(i)].source,
              (Rect{static_cast<float>(3 * i), 0, 3, 2}));
    // This compares pointers, not pixels: the frames refer to the strip itself and hold no cut-out
    // copies.
    EXPECT_EQ(frames[static_cast<std::size_t>(i)].image, strip);
    EXPECT_EQ(frames[static_cast<std::size_t>(i)].pixels_per_unit, 8);
  }
  // At 8 pixels per unit a 3 by 2 frame measures 0.375 by 0.25 units. Both are exact in binary, so
  // plain equality works.
  EXPECT_EQ(frames[1].world_size(), (Vec2{3.0f / 8, 2.0f / 8}));
  EXPECT_EQ(frames[2].pivot, (Vec2{0.5f, 0}));
}

TEST(RenderPixelArt, OutlineTouchesSidesButNotCornersNorOtherFrames) {
  Image image = pixel_image({".....", "..k..", ".....", "....k"}, {{'k', kGold}});
  add_outline(image, kInk);
  EXPECT_EQ(image.at(2, 0), kInk);
  EXPECT_EQ(image.at(1, 1), kInk);
  EXPECT_EQ(image.at(3, 1), kInk);
  EXPECT_EQ(image.at(2, 2), kInk);
  EXPECT_EQ(image.at(1, 0), kClear);  // diagonal
  EXPECT_EQ(image.at(2, 1), kGold);   // the shape itself stays
  // This is the left neighbour of the shape at (4, 3), which sits in the image's corner. Its right
  // and lower neighbours lie outside the image, so the outline must cope with the edge.
  EXPECT_EQ(image.at(3, 3), kInk);

  // Two frames of 2 pixels: the shape at the right edge of frame 0 does not mark frame 1.
  Image strip = pixel_image({".k.."}, {{'k', kGold}});
  // With frames 2 wide, columns 0 and 1 are frame 0 and columns 2 and 3 are frame 1. The shape at
  // column 1 marks column 0, but column 2 lies across the border and stays clear.
  add_outline(strip, kInk, 2);
  EXPECT_EQ(strip.at(0, 0), kInk);
  EXPECT_EQ(strip.at(2, 0), kClear);
}

TEST(RenderPixelArt, ScaledMakesBlocksAndBlitBlends) {
  const Image small = pixel_image({"ky", "y."}, {{'k', kInk}, {'y', kGold}});
  // Each source pixel becomes a 3 by 3 block, so a pixel of the result comes from its coordinates
  // divided by 3, rounded down: (2, 2) from (0, 0), (3, 0) from (1, 0) and (5, 5) from the clear
  // (1, 1).
  const Image big = scaled(small, 3);
  ASSERT_EQ(big.width(), 6);
  EXPECT_EQ(big.at(2, 2), kInk);
  EXPECT_EQ(big.at(3, 0), kGold);
  EXPECT_EQ(big.at(5, 5), kClear);

  // Equal end colours make the gradient a plain fill.
  Image target = vertical_gradient(4, 4, kInk, kInk);
  blit(target, small, 2, 2);  // partly off the edge
  // The target is ink already, so this holds with or without the copy; the gold at (3, 2) is what
  // proves that pixels were written.
  EXPECT_EQ(target.at(2, 2), kInk);
  EXPECT_EQ(target.at(3, 2), kGold);
  EXPECT_EQ(target.at(3, 3), kInk);  // a transparent pixel leaves the target
  Image half = pixel_image({"h"}, {{'h', Rgba8{255, 255, 255, 128}}});
  Image black = vertical_gradient(1, 1, {0, 0, 0, 255}, {0, 0, 0, 255});
  blit(black, half, 0, 0);
  // White at alpha 128 over black gives 255 * 128 / 255 = 128, with one step allowed for rounding.
  EXPECT_NEAR(black.at(0, 0).r, 128, 1);
  EXPECT_EQ(black.at(0, 0).a, 255);
}

TEST(RenderPixelArt, GradientRunsTopToBottomInBands) {
  const Rgba8 top{0, 0, 0, 255}, bottom{200, 100, 0, 255};
  const Image smooth = vertical_gradient(2, 64, top, bottom);
  // 200 levels over 64 rows is about 3.1 per row, so a limit of 4 accepts sampling at the edge of
  // a row or at its centre.
  EXPECT_LE(smooth.at(0, 0).r, 4);
  EXPECT_GE(smooth.at(0, 63).r, 196);
  const Image banded = vertical_gradient(8, 64, top, bottom, 3);
  // Three bands allow only the two ends and the midpoint, 0, 100 and 200. Any blended value in
  // between fails.
  for (const Rgba8 p : banded.pixels()) EXPECT_TRUE(p.r == 0 || p.r == 100 || p.r == 200);
  EXPECT_EQ(banded.at(0, 0).r, 0);
  EXPECT_EQ(banded.at(0, 63).r, 200);
}

TEST(RenderPixelArt, NoiseIsRepeatableAndFollowsDensity) {
  const Rgba8 base = hex_color(0x3a2a1a), speck = hex_color(0x6a5a3a);
  const Image a = dithered_noise(32, 16, base, speck, 0.3f, 5);
  const Image b = dithered_noise(32, 16, base, speck, 0.3f, 5);
  const Image c = dithered_noise(32, 16, base, speck, 0.3f, 6);
  EXPECT_TRUE(a.pixels() == b.pixels());
  EXPECT_FALSE(a.pixels() == c.pixels());
  auto specks = [&](const Image& image) {
    // Counts exact matches only, so a pixel mixed from the two colours would not count as a speck.
    return std::count(image.pixels().begin(), image.pixels().end(), speck);
  };
  // Density 0.3 of 512 pixels would be roughly 154, but the test asks only for some and not all,
  // so it does not depend on the exact pattern of seed 5.
  EXPECT_GT(specks(a), 0);
  EXPECT_LT(specks(a), 32 * 16);
  // The ends of the density range are exact: 0 gives no speck at all and 1 leaves no base pixel.
  EXPECT_EQ(specks(dithered_noise(32, 16, base, speck, 0, 5)), 0);
  EXPECT_EQ(specks(dithered_noise(32, 16, base, speck, 1, 5)), 32 * 16);
}

}  // namespace
}  // namespace kilat
