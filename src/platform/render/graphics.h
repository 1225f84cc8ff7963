#pragma once
// The drawing surface that the renderers and the widgets draw on: a window or an off-screen image.
// Coordinates are output pixels, origin at the top left. Drawing never changes game state.
#include <array>
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kilat {

enum class Blend { Alpha, Additive };

/// Corners of a quad on screen, in the order top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<Vec2, 4>;

class Graphics {
 public:
  virtual ~Graphics() = default;
  /// Size of the whole output in pixels.
  [[nodiscard]] virtual int width() const = 0;
  [[nodiscard]] virtual int height() const = 0;
  /// The area where the world is drawn: the whole output from 16:9 up, a 16:9 band if narrower.
  [[nodiscard]] virtual Rect game_area() const = 0;
  virtual void clear(Color color) = 0;
  /// Draws the `source` pixels of `image` onto `corners`, tinted (channels 0..1) and blended.
  virtual void draw_image(const Image& image, Rect source, const Quad& corners, Color tint,
                          Blend blend = Blend::Alpha) = 0;
  /// Fills a quad with one colour.
  virtual void fill(const Quad& corners, Color color, Blend blend = Blend::Alpha) = 0;
  /// Limits drawing to a rectangle of output pixels; an empty rectangle lifts the limit.
  virtual void set_clip(Rect clip) = 0;
  /// Shows the frame (a window) or does nothing (an off-screen image).
  virtual void present() = 0;
  /// The pixels drawn so far.
  [[nodiscard]] virtual Image read_pixels() = 0;
};

/// A quad for an axis-aligned rectangle given by its top-left corner and size.
inline Quad quad_of(Rect r) {
  return {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}};
}

}  // namespace kilat
