// The desktop icon: one drawing, made at every size the desktop asks for and as SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "assets/art_icon.h"
#include "platform/render/image.h"

namespace {

using kilat::Image;
using kilat::Rgba8;

// Side of the source drawing in pixels. The SVG test's viewBox text and the halving test's 16 are
// written out as literals, so they must change along with it.
constexpr int kBase = 32;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

TEST(GameIcon, EverySizeIsSquareWithClearCornersAndASolidMiddle) {
  for (int size : kSizes) {
    const Image icon = art::game_icon_at(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(icon.at(x, y).a, 0) << size << " px, corner " << x << "," << y;
    EXPECT_EQ(icon.at(size / 2, size / 2).a, 255) << size << " px";
    EXPECT_EQ(icon.at(size / 2, 0).a, 255) << size << " px: the tile reaches the top edge";
  }
}

TEST(GameIcon, WholeMultiplesEnlargeEachPixelToABlock) {
  const Image& base = art::game_icon();
  for (int size : {32, 64, 128, 512}) {
    const Image icon = art::game_icon_at(size);
    // At 128 px, k is 4, so icon pixel (5, 9) must equal drawing pixel (1, 2). At 32 px, k is 1
    // and the icon must be the drawing itself.
    const int k = size / kBase;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_EQ(icon.at(x, y), base.at(x / k, y / k)) << size << " px at " << x << "," << y;
  }
}

// Halving averages each 2 x 2 block; transparent pixels must not pull the colour to black,
// which would ring the small icons' rounded edge with a dark seam.
TEST(GameIcon, HalvingWeighsColoursByAlpha) {
  const Image& base = art::game_icon();
  const Image icon = art::game_icon_at(16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const Rgba8 c = base.at(2 * x + dx, 2 * y + dy);
          // Each colour is weighted by its alpha and later divided by the alpha sum. One opaque
          // pixel with red 200 beside three clear ones gives 200, where a plain average would give
          // 50.
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      const Rgba8 got = icon.at(x, y);
      ASSERT_NEAR(got.a, a / 4, 0.5) << x << "," << y;
      // A fully clear block has no colour to compare, and the divisions below would be by zero.
      if (a == 0) continue;
      EXPECT_NEAR(got.r, r / a, 0.5) << x << "," << y;
      EXPECT_NEAR(got.g, g / a, 0.5) << x << "," << y;
      EXPECT_NEAR(got.b, b / a, 0.5) << x << "," << y;
    }
  }
}

// At sizes that split source pixels, each pixel's colour stays within the colours it covers.
TEST(GameIcon, UnevenSizesMixOnlyTheColoursTheyCover) {
  const Image& base = art::game_icon();
  for (int size : {22, 24, 48}) {
    const Image icon = art::game_icon_at(size);
    // Source pixels per icon pixel. At 24 px it is 1.33, so x = 1 spans 1.33 to 2.67 and takes in
    // source columns 1 and 2.
    const double scale = static_cast<double>(kBase) / size;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Rgba8 got = icon.at(x, y);
        if (got.a == 0) continue;
        // The bounds start inside out, so the first visible source pixel sets both. If none is
        // visible they stay that way, and a visible icon pixel fails whatever its colour.
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        const int x0 = static_cast<int>(x * scale),
                  x1 = static_cast<int>(std::ceil((x + 1) * scale));
        const int y0 = static_cast<int>(y * scale),
                  y1 = static_cast<int>(std::ceil((y + 1) * scale));
        // Rounding in the scale can carry the last pixel's end just past 32, and the ceiling would
        // then make it 33, outside the drawing.
        for (int sy = y0; sy < std::min(y1, kBase); ++sy)
          for (int sx = x0; sx < std::min(x1, kBase); ++sx) {
            const Rgba8 c = base.at(sx, sy);
            if (c.a == 0) continue;
            const int v[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i)
              lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
          }
        const int v[3] = {got.r, got.g, got.b};
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(v[i], lo[i] - 1) << size << " px at " << x << "," << y << " channel " << i;
          EXPECT_LE(v[i], hi[i] + 1) << size << " px at " << x << "," << y << " channel " << i;
        }
      }
    }
  }
}

// The SVG, painted back rectangle by rectangle, is the drawing pixel for pixel.
TEST(GameIcon, SvgPaintsTheSamePixels) {
  const std::string svg = art::game_icon_svg();
  ASSERT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
  // Only one-pixel-high runs in exactly this form match. Any other rectangle is skipped, and the
  // visible pixels it should have painted show up as differences in the final comparison.
  const std::regex rect(
      R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"(?: fill-opacity="([0-9.]+)")?/>)re");
  Image painted(kBase, kBase);
  int rects = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
       ++it, ++rects) {
    const std::smatch& m = *it;
    const int x = std::stoi(m[1]), y = std::stoi(m[2]), w = std::stoi(m[3]);
    const unsigned long rgb = std::stoul(m[4], nullptr, 16);
    // Opacity goes back to a byte by rounding, so 0.5 becomes 128; a rectangle without the
    // attribute is opaque.
    const auto alpha =
        static_cast<std::uint8_t>(m[5].matched ? std::lround(std::stod(m[5]) * 255) : 255);
    for (int i = 0; i < w; ++i) {
      // Relies on a new image starting out clear, so any alpha here was painted by an earlier
      // rectangle.
      ASSERT_EQ(painted.at(x + i, y).a, 0) << "two rectangles cover " << x + i << "," << y;
      painted.set(x + i, y,
                  {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb), alpha});
    }
  }
  ASSERT_GT(rects, 0);
  const Image& base = art::game_icon();
  for (int y = 0; y < kBase; ++y)
    for (int x = 0; x < kBase; ++x) {
      const Rgba8 want = base.at(x, y);
      // A clear pixel of the drawing may still carry a colour, which the SVG need not keep, so it
      // is compared as an empty pixel.
      EXPECT_EQ(painted.at(x, y), want.a == 0 ? Rgba8{} : want) << x << "," << y;
    }
}

}  // namespace
