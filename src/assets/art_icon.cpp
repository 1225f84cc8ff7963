/*
 * Paints a 32 x 32 icon once, in layers from back to front, and serves it as pixels, at other
 * sizes or as SVG text. build_icon lays the sky, the bolt and the hero over one image, so the
 * order of its calls decides what covers what. inside_tile gives the rounded outline to which sky
 * and hero are cut. The finished picture stays in a static inside game_icon, and both the resizer
 * and the SVG writer read it from there, so the outputs agree.
 */
#include "assets/art_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/art_hero.h"
#include "assets/paint.h"
#include "assets/palette.h"
#include "platform/render/pixel_art.h"

namespace art {

namespace {

constexpr int kSize = 32;
constexpr float kCorner = 6.5f;  // radius of the rounded corners, in pixels

// Inside the rounded square, by the pixel's centre.
bool inside_tile(int x, int y) {
  const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
  // (nx, ny) is the nearest point of the square that holds the corner circles' centres. Beside a
  // straight edge one difference is 0 and the pixel passes; in a corner the circle decides: pixel
  // (1, 1) gives 25 + 25 = 50 > 42.25 and is out, (2, 2) gives 32 and is in.
  const float nx = std::clamp(cx, kCorner, kSize - kCorner);
  const float ny = std::clamp(cy, kCorner, kSize - kCorner);
  return (cx - nx) * (cx - nx) + (cy - ny) * (cy - ny) <= kCorner * kCorner;
}

void paint_sky(kilat::Image& icon) {
  kilat::Image sky = kilat::vertical_gradient(kSize, kSize, pal::kSkyTop, pal::kSkyHorizon, 5);
  for (auto [x, y] : {std::pair{5, 6}, {25, 4}, {8, 13}, {27, 11}, {4, 20}})
    sky.set(x, y, pal::kStar);
  // A full moon behind the hero, so that its dark outfit stands out as it does in the game.
  const kilat::Vec2 moon{15.5f, 14};
  glow(sky, moon, 14, pal::kMoonHalo, 70, 3);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const kilat::Vec2 d =
          kilat::Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - moon;
      const float d2 = d.x * d.x + d.y * d.y;
      // A disc of radius 10. The rim beyond radius 8 is shaded in the lower half alone: pixel (15,
      // 22) has d2 = 72.25 and d.y = 8.5, so it takes the shade, while (15, 5) above stays bright.
      if (d2 <= 100) sky.set(x, y, d2 <= 64 || d.y < 0 ? pal::kMoon : pal::kMoonShade);
    }
  }
  // The sky was painted as a full square, so stars and glow need no clipping of their own; this
  // copy leaves the corners untouched.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (inside_tile(x, y)) icon.set(x, y, sky.at(x, y));
}

// The bolt falls from the top right to the hero's raised hand, drawn in pixel rows.
void paint_bolt(kilat::Image& icon) {
  static constexpr std::string_view kBolt[] = {
      "........yy",  //
      ".......yy.",  //
      "......yyy.",  //
      ".....yyy..",  //
      "....yyyyy.",  //
      "......yy..",  //
      ".....yy...",  //
      "....yy....",  //
      "...yy.....",  //
      "..yy......",  //
      ".y........",
  };
  kilat::Image bolt = kilat::pixel_image(kBolt, kilat::Palette{{'y', pal::kBoltYellow}});
  kilat::add_outline(bolt, pal::kBoltCyan);
  // The bolt is not cut by inside_tile: its 10 x 11 box reaches pixel (27, 1), still within the
  // corner (4 + 25 = 29). Check that again when moving it.
  kilat::blit(icon, bolt, 18, 1);
}

void paint_hero(kilat::Image& icon) {
  const kilat::Sprite& pose = hero_thunder_cast().frames.front();
  const kilat::Rect r = pose.source_rect();
  kilat::Image hero(static_cast<int>(r.w), static_cast<int>(r.h));
  for (int y = 0; y < hero.height(); ++y)
    for (int x = 0; x < hero.width(); ++x)
      hero.set(x, y, pose.image->at(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
  // The hero gets a canvas of its own, because clearing its pixels outside the tile must not clear
  // the sky and bolt below.
  kilat::Image placed(kSize, kSize);
  // For a 32 x 32 frame this is (-2, -1): two pixels left, towards the bolt's lower end, and one
  // up.
  kilat::blit(placed, hero, (kSize - hero.width()) / 2 - 2, kSize - hero.height() - 1);
  // The tile's edge cuts the hero too, so the icon keeps one clean outline.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (!inside_tile(x, y)) placed.set(x, y, {});
  kilat::blit(icon, placed, 0, 0);
}

kilat::Image build_icon() {
  kilat::Image icon(kSize, kSize);
  paint_sky(icon);
  paint_bolt(icon);
  paint_hero(icon);
  return icon;
}

// The area of source pixel i (0..n-1) that destination pixel j of `size` covers, in source
// pixels.
double overlap(int i, int j, int size) {
  // At size 48 a destination pixel spans 2/3 of a source pixel: j = 1 covers 0.667 to 1.333, so i
  // = 0 and i = 1 give 1/3 each.
  const double scale = static_cast<double>(kSize) / size;
  const double lo = std::max<double>(i, j * scale), hi = std::min<double>(i + 1, (j + 1) * scale);
  return std::max(0.0, hi - lo);
}

std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Opaque red beside a transparent pixel, with equal areas, averages to full red at alpha 128:
// colour is divided by the summed alpha, alpha by the area.
kilat::Image averaged(const kilat::Image& source, int size) {
  kilat::Image out(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int sy = 0; sy < kSize; ++sy) {
        const double wy = overlap(sy, y, size);
        if (wy == 0) continue;
        for (int sx = 0; sx < kSize; ++sx) {
          const double w = wy * overlap(sx, x, size);
          if (w == 0) continue;
          const kilat::Rgba8 c = source.at(sx, sy);
          // Premultiplied, so that a transparent neighbour does not darken the edge.
          const double wa = w * c.a;
          r += wa * c.r, g += wa * c.g, b += wa * c.b, a += wa, area += w;
        }
      }
      // Nothing visible was covered; skipping also avoids dividing by zero.
      if (a <= 0) continue;
      out.set(x, y, {to_byte(r / a), to_byte(g / a), to_byte(b / a), to_byte(a / area)});
    }
  }
  return out;
}

}  // namespace

const kilat::Image& game_icon() {
  static const kilat::Image icon = build_icon();
  return icon;
}

kilat::Image game_icon_at(int size) {
  // 64 takes this path with factor 2, 48 goes to the average. `size` must be positive.
  if (size % kSize == 0) return kilat::scaled(game_icon(), size / kSize);
  return averaged(game_icon(), size);
}

std::string game_icon_svg() {
  const kilat::Image& icon = game_icon();
  // The view box repeats kSize as a literal 32; the two have to change together.
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 32 "
      "32\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < icon.height(); ++y) {
    // The step is at the end of the body: x moves on by the run's length, which is at least 1.
    // Transparent runs are stepped over without a rectangle.
    for (int x = 0; x < icon.width();) {
      const kilat::Rgba8 c = icon.at(x, y);
      int run = 1;
      while (x + run < icon.width() && icon.at(x + run, y) == c) ++run;
      if (c.a > 0) {
        char rect[160];
        std::snprintf(rect, sizeof rect,
                      "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"", x,
                      y, run, c.r, c.g, c.b);
        svg += rect;
        if (c.a < 255) {
          std::snprintf(rect, sizeof rect, " fill-opacity=\"%.3f\"", c.a / 255.0);
          svg += rect;
        }
        svg += "/>\n";
      }
      x += run;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace art
