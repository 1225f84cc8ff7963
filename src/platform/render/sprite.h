#pragma once
// A sprite: a rectangle of an image, its size in world units and its pivot.
#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kilat {

struct Sprite {
  ImagePtr image;
  /// The source rectangle in pixels (x, y from the top-left of the image); empty means the whole
  /// image.
  Rect source;
  /// Pixels per world unit: 16 pixels of art make one metre by default.
  float pixels_per_unit = 16;
  /// The point that sits on the object's position, 0..1 from the lower-left corner.
  Vec2 pivot{0.5f, 0.5f};

  explicit operator bool() const { return static_cast<bool>(image); }
  [[nodiscard]] Rect source_rect() const {
    if (source.w > 0 && source.h > 0) return source;
    return image
               ? Rect{0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())}
               : Rect{};
  }
  /// Size in world units.
  [[nodiscard]] Vec2 world_size() const {
    const Rect r = source_rect();
    return {r.w / pixels_per_unit, r.h / pixels_per_unit};
  }
};

}  // namespace kilat
