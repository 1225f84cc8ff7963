// The software drawing's shortcuts show nothing of themselves: a blended copy leaves out the
// picture's transparent margins without moving what it shows (mirrored, enlarged, added,
// faded), and a clear waits for what is drawn next, yet shows wherever nothing covered it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/sdl_graphics.h"

namespace kilat {
namespace {

constexpr int kSize = 48;

// Each visible pixel differs from its neighbours, so that a shifted, flipped or cut-short copy
// shows. They are opaque: alone (without margins) the block is copied, not blended, so the
// reference does not go the way it checks.
Rgba8 visible(int x, int y) {
  return {static_cast<std::uint8_t>(40 + 50 * x), static_cast<std::uint8_t>(60 + 40 * y),
          static_cast<std::uint8_t>(20 * (x + y)), 255};
}

// 3 by 2 visible pixels placed at (left, top) in a see-through picture of `w` by `h`.
Image margined(int w, int h, int left, int top) {
  Image image(w, h);
  for (Rgba8& p : image.mutable_pixels()) p = {200, 10, 10, 0};  // colour that must not show
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.set(left + x, top + y, visible(x, y));
  return image;
}

std::unique_ptr<SdlGraphics> canvas() {
  auto g = SdlGraphics::offscreen(kSize, kSize);
  // A background of many colours and alphas, which the blend reads back.
  for (int y = 0; y < kSize; y += 4)
    for (int x = 0; x < kSize; x += 4) {
      g->set_clip({static_cast<float>(x), static_cast<float>(y), 4, 4});
      g->clear({static_cast<float>(x) / kSize, static_cast<float>(y) / kSize, 0.5f,
                0.3f + 0.7f * static_cast<float>((x + y) % 8) / 8});
    }
  g->set_clip({});
  return g;
}

Quad placed(float x, float y, float w, float h, bool mirror_x) {
  Quad q = quad_of({x, y, w, h});
  if (mirror_x) q = {q[1], q[0], q[3], q[2]};
  return q;
}

struct MarginCase {
  const char* name;
  bool mirror_x;
  int scale;
  Blend blend;
  float alpha;
};

TEST(SdlGraphicsCopies, TransparentMarginsChangeNothingWhenLeftOut) {
  const MarginCase cases[] = {
      {"Plain", false, 1, Blend::Alpha, 1},    {"Mirrored", true, 1, Blend::Alpha, 1},
      {"Enlarged", false, 3, Blend::Alpha, 1}, {"MirroredEnlarged", true, 4, Blend::Alpha, 1},
      {"Added", false, 2, Blend::Additive, 1}, {"Faded", true, 1, Blend::Alpha, 0.6f},
  };
  // The visible block off centre in its margins, so a mirror moves it.
  const Image with_margins = margined(9, 7, 1, 4);
  const Image bare = margined(3, 2, 0, 0);
  for (const MarginCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto k = static_cast<float>(c.scale);
    auto expected = canvas();
    auto trimmed = canvas();
    const Color tint{1, 1, 1, c.alpha};
    // The bare block lands where the margined picture shows it: from the right when mirrored.
    const float bare_x = 3 + k * (c.mirror_x ? 9 - 1 - 3 : 1);
    expected->draw_image(bare, {0, 0, 3, 2}, placed(bare_x, 5 + 4 * k, 3 * k, 2 * k, c.mirror_x),
                         tint, c.blend);
    trimmed->draw_image(with_margins, {0, 0, 9, 7}, placed(3, 5, 9 * k, 7 * k, c.mirror_x), tint,
                        c.blend);
    const std::vector<Rgba8> shown = trimmed->read_pixels().pixels();
    EXPECT_NE(shown, canvas()->read_pixels().pixels()) << "the block shows";
    EXPECT_EQ(shown, expected->read_pixels().pixels());
  }
}

TEST(SdlGraphicsCopies, NothingVisibleInThePieceDrawsNothing) {
  auto g = canvas();
  const std::vector<Rgba8> before = g->read_pixels().pixels();
  const Image image = margined(9, 7, 1, 4);
  g->draw_image(image, {5, 0, 4, 3}, placed(10, 10, 4, 3, false), {1, 1, 1, 1});
  EXPECT_EQ(g->read_pixels().pixels(), before);
}

Image filled(int w, int h, Rgba8 colour) {
  Image image(w, h);
  for (Rgba8& p : image.mutable_pixels()) p = colour;
  return image;
}

constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{0, 255, 0, 255};
constexpr Color kBlackColor{0, 0, 0, 1}, kRedColor{1, 0, 0, 1}, kBlueColor{0, 0, 1, 1};

TEST(SdlGraphicsClears, ShowWhereverNothingCoveredThem) {
  auto g = SdlGraphics::offscreen(kSize, kSize);
  g->clear(kBlackColor);
  g->set_clip({0, 0, 24, kSize});
  g->clear(kRedColor);  // the left half
  g->set_clip({});
  // An opaque picture across both halves, and one cut by a clip to its lower part.
  const Image green = filled(8, 8, kGreen);
  g->draw_image(green, {0, 0, 8, 8}, quad_of({20, 4, 8, 8}), {1, 1, 1, 1});
  g->set_clip({0, 36, kSize, 12});
  g->draw_image(green, {0, 0, 8, 8}, quad_of({20, 32, 8, 8}), {1, 1, 1, 1});
  g->set_clip({});
  const Image out = g->read_pixels();
  const struct {
    int x, y;
    Rgba8 expected;
  } cases[] = {
      {21, 5, kGreen},  {26, 11, kGreen}, {10, 5, kRed},    {30, 5, kBlack},  {23, 12, kRed},
      {24, 12, kBlack}, {21, 33, kRed},   {25, 35, kBlack}, {21, 36, kGreen}, {27, 39, kGreen},
      {23, 40, kRed},   {0, 47, kRed},    {47, 47, kBlack}, {47, 0, kBlack},
  };
  for (const auto& c : cases) EXPECT_EQ(out.at(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(SdlGraphicsClears, ABlendReadsTheClearUnderIt) {
  auto g = SdlGraphics::offscreen(kSize, kSize);
  g->clear(kRedColor);
  g->clear(kBlueColor);
  g->draw_image(filled(4, 4, {255, 255, 255, 128}), {0, 0, 4, 4}, quad_of({8, 8, 4, 4}),
                {1, 1, 1, 1});
  g->fill(quad_of({30, 30, 4, 4}), {0, 1, 0, 0.5f});
  const Image out = g->read_pixels();
  const Rgba8 over_blue = out.at(9, 9), filled_over_blue = out.at(31, 31);
  EXPECT_NEAR(over_blue.r, 128, 2);
  EXPECT_NEAR(over_blue.b, 255, 3);
  EXPECT_NEAR(filled_over_blue.g, 128, 2);
  EXPECT_NEAR(filled_over_blue.b, 127, 2);
  EXPECT_EQ(filled_over_blue.r, 0);
  EXPECT_EQ(out.at(0, 0), kBlue);
}

TEST(SdlGraphicsClears, ManyClearsInARowAllShow) {
  // More little clears than are held back at once, in a checkerboard.
  auto g = SdlGraphics::offscreen(kSize, kSize);
  for (int y = 0; y < kSize; y += 4)
    for (int x = 0; x < kSize; x += 4) {
      g->set_clip({static_cast<float>(x), static_cast<float>(y), 4, 4});
      g->clear(((x + y) / 4) % 2 != 0 ? kRedColor : kBlueColor);
    }
  g->set_clip({});
  const Image out = g->read_pixels();
  for (int y = 1; y < kSize; y += 4)
    for (int x = 2; x < kSize; x += 4)
      EXPECT_EQ(out.at(x, y), ((x + y) / 4) % 2 != 0 ? kRed : kBlue) << x << ", " << y;
}

}  // namespace
}  // namespace kilat
