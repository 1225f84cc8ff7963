#pragma once
// Our own pixel art: pictures drawn as text grids with a palette, cut into sprites and animation
// frames, outlined, enlarged, and procedural fills for backdrops and ground tiles.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace kilat {

/// A colour from 0xRRGGBB and an alpha.
[[nodiscard]] constexpr Rgba8 hex_color(std::uint32_t rgb, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), alpha};
}

/// The colours of a grid's characters. '.' and ' ' are always transparent.
class Palette {
 public:
  Palette() = default;
  Palette(std::initializer_list<std::pair<char, Rgba8>> entries);
  void set(char key, Rgba8 color);
  [[nodiscard]] bool has(char key) const;
  /// The colour of a character; an unknown one is bright magenta, so that a slip shows.
  [[nodiscard]] Rgba8 operator[](char key) const;

 private:
  std::array<Rgba8, 128> colors_{};
  std::array<bool, 128> defined_{};
};

/// A picture from rows of characters, top row first; short rows end in transparent pixels.
[[nodiscard]] Image pixel_image(std::span<const std::string_view> rows, const Palette& palette);
[[nodiscard]] Image pixel_image(std::initializer_list<std::string_view> rows,
                                const Palette& palette);
/// The same, ready to share between sprites.
[[nodiscard]] ImagePtr pixel_art(std::span<const std::string_view> rows, const Palette& palette);
[[nodiscard]] ImagePtr pixel_art(std::initializer_list<std::string_view> rows,
                                 const Palette& palette);
/// Freezes an image for sharing between sprites.
[[nodiscard]] ImagePtr share(Image image);

/// A sprite showing `source` of the image (empty: all of it).
[[nodiscard]] Sprite make_sprite(ImagePtr image, float pixels_per_unit = 16,
                                 Vec2 pivot = {0.5f, 0.5f}, Rect source = {});
/// The frames of a horizontal strip of `frame_count` equal frames, left to right.
[[nodiscard]] std::vector<Sprite> strip_frames(const ImagePtr& strip, int frame_count,
                                               float pixels_per_unit = 16,
                                               Vec2 pivot = {0.5f, 0.5f});

/// Paints `color` on every transparent pixel that touches an opaque one (up, down, left, right);
/// with `frame_width` the outline never reaches across from one frame of a strip to the next.
void add_outline(Image& image, Rgba8 color = hex_color(0x140c1c), int frame_width = 0);
/// The image enlarged `factor` times, each pixel a block.
[[nodiscard]] Image scaled(const Image& image, int factor);
/// Draws `picture` over `target` with its top-left pixel at (x, y), blending by alpha.
void blit(Image& target, const Image& picture, int x, int y);

/// Top to bottom from one colour to another; with `steps` above 1 in that many flat bands whose
/// edges are dithered.
[[nodiscard]] Image vertical_gradient(int width, int height, Rgba8 top, Rgba8 bottom,
                                      int steps = 0);
/// Specks of `speck` over `base` where a smooth, seamlessly repeating noise (features about
/// `cell` pixels wide) is high; `density` 0..1 is the share of specks. The same seed gives the
/// same picture.
[[nodiscard]] Image dithered_noise(int width, int height, Rgba8 base, Rgba8 speck, float density,
                                   std::uint32_t seed, int cell = 4);

}  // namespace kilat
