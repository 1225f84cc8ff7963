#pragma once
// Painting our pictures: shapes laid down as material keys on a canvas, then shaded by the moon
// from above (lit top edges, shaded lower and right edges), outlined and cut into sprites and
// animation frames. Characters are posed from shapes, so every frame of a clip shares one build.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "assets/palette.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace art {

/// A picture of material keys; '\0' is empty, and a shape painted with '\0' erases. Shapes take
/// local coordinates in pixels: x right, y up, from the bottom centre of the canvas, moved by the
/// current placement; a pixel is covered when its centre lies inside the shape.
class Canvas {
 public:
  /// An empty canvas of `width` x `height` pixels.
  Canvas(int width, int height);

  /// Shapes after this land turned by `degrees` (counter-clockwise) about `origin` and shifted
  /// there, mirrored left to right first when `mirror` is set.
  void place(kilat::Vec2 origin, float degrees = 0, bool mirror = false);
  /// Later shapes paint only over pixels that already hold one of `keys` (empty: anywhere).
  void only_over(std::string_view keys) { only_over_ = keys; }

  /// A round disc.
  void disc(kilat::Vec2 centre, float radius, char key);
  /// An ellipse with half-axes `rx` and `ry`, turned by `degrees` counter-clockwise.
  void ellipse(kilat::Vec2 centre, float rx, float ry, char key, float degrees = 0);
  /// A thick line whose radius goes from `ra` at `a` to `rb` at `b`, with round ends.
  void capsule(kilat::Vec2 a, kilat::Vec2 b, float ra, float rb, char key);
  /// A simple polygon through `points` in order.
  void polygon(std::span<const kilat::Vec2> points, char key);
  void polygon(std::initializer_list<kilat::Vec2> points, char key);
  /// A box from its lower-left to its upper-right corner.
  void box(kilat::Vec2 lo, kilat::Vec2 hi, char key);
  /// Exactly the one pixel under `p`.
  void dot(kilat::Vec2 p, char key);

  /// Turns the whole picture by quarter turns clockwise about its centre (square canvases).
  void turn_quarters(int quarters);
  /// Paints every non-empty key of `top` over this canvas, pixel for pixel.
  void overlay(const Canvas& top);

  /// The smallest pixel rectangle holding every non-empty key (x, y of its top-left corner);
  /// empty for an empty canvas.
  [[nodiscard]] kilat::Rect bounds() const;

  /// The key at pixel (x, y) from the top-left; '\0' outside the canvas.
  [[nodiscard]] char at(int x, int y) const;
  /// Sets one pixel's key (within `only_over`); pixels outside the canvas are ignored.
  void put(int x, int y, char key);

  /// The picture in colour: each key in its ramp, top edges lit, lower and right edges shaded;
  /// a key without a ramp shows bright magenta.
  [[nodiscard]] kilat::Image render(const Materials& materials) const;

 private:
  template <class Inside>
  void fill(kilat::Vec2 lo, kilat::Vec2 hi, char key, Inside inside);
  [[nodiscard]] kilat::Vec2 to_pixel(kilat::Vec2 local) const;
  [[nodiscard]] kilat::Vec2 to_local(kilat::Vec2 pixel) const;

  int width_, height_;
  std::vector<char> keys_;
  kilat::Vec2 origin_;
  float cos_ = 1, sin_ = 0;
  bool mirror_ = false;
  std::string_view only_over_;
};

/// A clip from equal frames: one strip image, outlined frame by frame, cut into sprites.
[[nodiscard]] kilat::AnimationClip clip_of(const std::vector<kilat::Image>& frames, float fps,
                                           bool loop, kilat::Vec2 pivot, float pixels_per_unit = 16,
                                           bool outline = true);
/// A sprite of the whole picture, outlined unless told otherwise.
[[nodiscard]] kilat::Sprite sprite_of(kilat::Image image, kilat::Vec2 pivot,
                                      float pixels_per_unit = 16, bool outline = true);

/// A colour with another alpha.
[[nodiscard]] constexpr kilat::Rgba8 with_alpha(kilat::Rgba8 c, std::uint8_t alpha) {
  return {c.r, c.g, c.b, alpha};
}
/// Paints `c` over one pixel by its alpha; pixels outside the image are ignored.
void blend(kilat::Image& image, int x, int y, kilat::Rgba8 c);
/// A soft round light in `steps` flat rings of falling alpha (pixel art keeps its bands).
void glow(kilat::Image& image, kilat::Vec2 centre, float radius, kilat::Rgba8 c,
          std::uint8_t peak_alpha, int steps = 4);
/// Moves the picture straight down until its lowest opaque pixel sits on the bottom row.
void settle(kilat::Image& image);
/// Moves the picture by whole pixels; what leaves the edges is lost.
[[nodiscard]] kilat::Image shifted(const kilat::Image& image, int dx, int dy);
/// Multiplies every pixel's alpha by `factor` (0..1).
void fade(kilat::Image& image, float factor);
/// Replaces every opaque pixel by `c`, keeping its alpha (silhouettes, flashes).
void recolor(kilat::Image& image, kilat::Rgba8 c);

// ---- pieces that several pictures share

/// Small deterministic noise from 0 to 1, so that scatter and sparks are the same on every start.
[[nodiscard]] float noise(std::uint32_t n);
/// A limb's direction from straight down, swinging forward (to the right) by `deg`.
[[nodiscard]] kilat::Vec2 hang(float deg);
/// A user interface picture: the whole image, its centre as pivot, not outlined.
[[nodiscard]] kilat::Sprite ui_sprite(kilat::Image image);
/// `art` over `base` with a dark drop shadow one pixel down and to the right.
[[nodiscard]] kilat::Image stamped(kilat::Image base, const kilat::Image& art);
/// The 32 x 32 px ground of a round button: a dark glassy disc of `alpha` in a ring of `ring`
/// (shade, base, light ramp) lit from the upper left.
[[nodiscard]] kilat::Image round_base(const Ramp& ring, std::uint8_t alpha);
/// A four-pointed throwing star with points out to `outer` and notches in to `inner`.
void shuriken_star(Canvas& c, kilat::Vec2 centre, float outer, float inner, char key);
/// A lightning bolt 10 units tall at scale `s`.
void bolt(Canvas& c, kilat::Vec2 centre, float s, char key);

}  // namespace art
