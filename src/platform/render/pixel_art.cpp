/*
 * Builds pictures in memory from text grids or formulas, and cuts them into sprites. pixel_image
 * looks each character up in a Palette, pixel_art passes the result through share, and make_sprite
 * and strip_frames refer to the shared picture without copying its pixels. add_outline and blit
 * change an image in place, so they belong before share, which returns a pointer to a const image.
 * The gradient and the noise take their dither from the same 4x4 table and keep no state between
 * calls, so equal arguments give equal pictures.
 */
#include "platform/render/pixel_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/os/log.h"

namespace kilat {

namespace {

constexpr Rgba8 kMissingColor{255, 0, 255, 255};

// 4x4 ordered-dither thresholds, 0..1.
float bayer(int x, int y) {
  // The table repeats every 4 pixels through the & 3. Adding 0.5 centres the thresholds, which run
  // from 1/32 to 31/32 with a mean of 0.5; x = 1, y = 0 gives 8.5 / 16 = 0.53125.
  static constexpr int kMatrix[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (static_cast<float>(kMatrix[y & 3][x & 3]) + 0.5f) / 16.0f;
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
  // Expects t in 0..1, since a result outside 0..255 would not fit the byte. Rounding instead of
  // truncating turns the midpoint of 0 and 255, 127.5, into 128.
  return static_cast<std::uint8_t>(
      std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

Rgba8 mix(Rgba8 a, Rgba8 b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

float lattice(int x, int y, std::uint32_t seed) {
  // Hashes the lattice point and the seed with unsigned arithmetic, where overflow wraps by
  // definition. The low 24 bits then become a value from 0 to 1, both ends included, that depends
  // on nothing but the arguments.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

bool transparent_key(char c) {
  return c == '.' || c == ' ';
}

}  // namespace

Palette::Palette(std::initializer_list<std::pair<char, Rgba8>> entries) {
  for (const auto& [key, color] : entries) set(key, color);
}

void Palette::set(char key, Rgba8 color) {
  // Going through unsigned char turns a negative char into an index of 128 or more, which the
  // bounds check rejects; as a signed index it would point before the array.
  const auto i = static_cast<unsigned char>(key);
  if (i >= colors_.size()) return;
  colors_[i] = color;
  defined_[i] = true;
}

bool Palette::has(char key) const {
  const auto i = static_cast<unsigned char>(key);
  return transparent_key(key) || (i < colors_.size() && defined_[i]);
}

Rgba8 Palette::operator[](char key) const {
  // Tested before the table, so a colour set for '.' or ' ' has no effect.
  if (transparent_key(key)) return {};
  const auto i = static_cast<unsigned char>(key);
  return i < colors_.size() && defined_[i] ? colors_[i] : kMissingColor;
}

Image pixel_image(std::span<const std::string_view> rows, const Palette& palette) {
  std::size_t width = 0;
  // The longest row sets the width. Shorter rows leave their remaining pixels as the constructor
  // made them, which is transparent.
  for (const std::string_view row : rows) width = std::max(width, row.size());
  Image image(static_cast<int>(width), static_cast<int>(rows.size()));
  std::vector<Rgba8>& pixels = image.mutable_pixels();
  std::string unknown;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char key = rows[y][x];
      // Each unknown character is collected once, so a bad grid yields a single log line however
      // often the character occurs.
      if (!palette.has(key) && unknown.find(key) == std::string::npos) unknown += key;
      pixels[y * width + x] = palette[key];
    }
  }
  if (!unknown.empty()) log_line("pixel art: no palette colour for \"" + unknown + "\"");
  return image;
}

Image pixel_image(std::initializer_list<std::string_view> rows, const Palette& palette) {
  return pixel_image(std::span<const std::string_view>(rows.begin(), rows.size()), palette);
}

ImagePtr pixel_art(std::span<const std::string_view> rows, const Palette& palette) {
  return share(pixel_image(rows, palette));
}

ImagePtr pixel_art(std::initializer_list<std::string_view> rows, const Palette& palette) {
  return share(pixel_image(rows, palette));
}

ImagePtr share(Image image) {
  return std::make_shared<const Image>(std::move(image));
}

Sprite make_sprite(ImagePtr image, float pixels_per_unit, Vec2 pivot, Rect source) {
  Sprite s;
  s.image = std::move(image);
  s.source = source;
  s.pixels_per_unit = pixels_per_unit;
  s.pivot = pivot;
  return s;
}

std::vector<Sprite> strip_frames(const ImagePtr& strip, int frame_count, float pixels_per_unit,
                                 Vec2 pivot) {
  std::vector<Sprite> frames;
  if (!strip || frame_count <= 0) return frames;
  // Integer division drops the remainder: a strip 50 pixels wide cut into 4 frames gives frames of
  // 12 and leaves the last 2 columns unused.
  const int w = strip->width() / frame_count;
  frames.reserve(static_cast<std::size_t>(frame_count));
  for (int i = 0; i < frame_count; ++i)
    frames.push_back(make_sprite(strip, pixels_per_unit, pivot,
                                 {static_cast<float>(i * w), 0, static_cast<float>(w),
                                  static_cast<float>(strip->height())}));
  return frames;
}

void add_outline(Image& image, Rgba8 color, int frame_width) {
  const int w = image.width(), h = image.height();
  const Image before = image;  // read the shapes before any outline is painted
  // Positions outside the image count as empty, so the neighbour tests below need no bounds checks
  // of their own. Any alpha above 0 counts as solid.
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && before.at(x, y).a > 0;
  };
  // With a frame width of 16, columns 15 and 16 fall in frames 0 and 1 and do not outline each
  // other. At x = 0 the neighbour -1 also divides to 0, but solid rejects it.
  auto same_frame = [&](int x, int nx) {
    return frame_width <= 0 || x / frame_width == nx / frame_width;
  };
  std::vector<Rgba8>& out = image.mutable_pixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (before.at(x, y).a > 0) continue;
      const bool touches = (same_frame(x, x - 1) && solid(x - 1, y)) ||
                           (same_frame(x, x + 1) && solid(x + 1, y)) || solid(x, y - 1) ||
                           solid(x, y + 1);
      if (touches)
        out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
            static_cast<std::size_t>(x)] = color;
    }
  }
}

Image scaled(const Image& image, int factor) {
  // A factor below 1 acts as 1, which also keeps the divisions below away from zero. With factor
  // 3, output columns 0 to 2 read source column 0.
  factor = std::max(factor, 1);
  Image out(image.width() * factor, image.height() * factor);
  std::vector<Rgba8>& pixels = out.mutable_pixels();
  const auto ow = static_cast<std::size_t>(out.width());
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      pixels[static_cast<std::size_t>(y) * ow + static_cast<std::size_t>(x)] =
          image.at(x / factor, y / factor);
  return out;
}

void blit(Image& target, const Image& picture, int x, int y) {
  std::vector<Rgba8>& pixels = target.mutable_pixels();
  const auto tw = static_cast<std::size_t>(target.width());
  for (int py = 0; py < picture.height(); ++py) {
    for (int px = 0; px < picture.width(); ++px) {
      const int tx = x + px, ty = y + py;
      // Clipping pixel by pixel lets the picture hang over any edge of the target, including at
      // negative x or y.
      if (tx < 0 || ty < 0 || tx >= target.width() || ty >= target.height()) continue;
      const Rgba8 src = picture.at(px, py);
      if (src.a == 0) continue;
      Rgba8& dst = pixels[static_cast<std::size_t>(ty) * tw + static_cast<std::size_t>(tx)];
      const float a = static_cast<float>(src.a) / 255.0f;
      // Only the colour channels of this mix are used. Alpha is worked out separately because
      // mixing would make an opaque target partly transparent: source alpha 128 over 255 stays 255
      // below, while mix gives 191.
      const Rgba8 over = mix(dst, src, a);
      dst = {over.r, over.g, over.b,
             static_cast<std::uint8_t>(
                 std::lround(static_cast<float>(src.a) + static_cast<float>(dst.a) * (1 - a)))};
    }
  }
}

Image vertical_gradient(int width, int height, Rgba8 top, Rgba8 bottom, int steps) {
  Image out(width, height);
  std::vector<Rgba8>& pixels = out.mutable_pixels();
  const auto w = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y) {
    // Samples at the middle of each row, so a height of 4 gives 0.125, 0.375, 0.625 and 0.875.
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(std::max(height, 1));
    for (int x = 0; x < width; ++x) {
      float shade = t;
      // One step or fewer leaves the gradient smooth; a single step would otherwise divide by
      // zero.
      if (steps > 1) {
        // Between two bands, the ordered dither picks the nearer one more often.
        const float s = t * static_cast<float>(steps - 1);
        // With 5 steps and t = 0.4, s is 1.6: the 10 of 16 thresholds below 0.6 choose band 2
        // (shade 0.5) and the other 6 band 1 (shade 0.25).
        const float band = std::floor(s) + (s - std::floor(s) > bayer(x, y) ? 1.0f : 0.0f);
        shade = band / static_cast<float>(steps - 1);
      }
      pixels[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] =
          mix(top, bottom, shade);
    }
  }
  return out;
}

Image dithered_noise(int width, int height, Rgba8 base, Rgba8 speck, float density,
                     std::uint32_t seed, int cell) {
  Image out(width, height);
  std::vector<Rgba8>& pixels = out.mutable_pixels();
  std::fill(pixels.begin(), pixels.end(), base);
  if (density <= 0 || width <= 0 || height <= 0) return out;
  cell = std::max(cell, 1);
  // Whole lattice cells that wrap at the edges, so the picture repeats without a seam.
  const int gx = std::max(1, width / cell), gy = std::max(1, height / cell);
  // Cells are stretched to fill the picture exactly: width 30 with cell 4 gives 7 cells of about
  // 4.29 pixels.
  const float cw = static_cast<float>(width) / static_cast<float>(gx);
  const float ch = static_cast<float>(height) / static_cast<float>(gy);
  const auto w = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y) {
    const float fy = static_cast<float>(y) / ch;
    const int iy = static_cast<int>(fy);
    float ty = fy - static_cast<float>(iy);
    // This easing flattens the slope at both ends of a cell, so no creases show along the lattice
    // lines; 0.25 becomes about 0.156.
    ty = ty * ty * (3 - 2 * ty);
    for (int x = 0; x < width; ++x) {
      const float fx = static_cast<float>(x) / cw;
      const int ix = static_cast<int>(fx);
      float tx = fx - static_cast<float>(ix);
      tx = tx * tx * (3 - 2 * tx);
      // The modulo makes the last cell blend towards lattice column 0, which is what joins the
      // right edge to the left; rows do the same from bottom to top.
      const float a = lattice(ix % gx, iy % gy, seed), b = lattice((ix + 1) % gx, iy % gy, seed);
      const float c = lattice(ix % gx, (iy + 1) % gy, seed);
      const float d = lattice((ix + 1) % gx, (iy + 1) % gy, seed);
      // Blends along x on both lattice rows, then along y, so n stays within 0..1. The dither adds
      // at most about 0.14 either way, while the threshold runs from 1.15 at density 0 through 0.5
      // at density 0.5 to -0.15 at density 1.
      const float n = (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
      // The dither spreads the edge of each speck; the threshold's range covers noise plus dither,
      // so density 0 gives none and 1 gives all.
      if (n + (bayer(x, y) - 0.5f) * 0.3f > (1 - density) * 1.3f - 0.15f)
        pixels[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = speck;
    }
  }
  return out;
}

}  // namespace kilat
