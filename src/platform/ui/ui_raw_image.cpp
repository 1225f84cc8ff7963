/*
 * Draws an image, or the part of it that uv picks, over the whole widget, tinted by its colour
 * times the button's tint.
 */
#include "platform/ui/ui_raw_image.h"

#include <algorithm>

#include "platform/ui/ui_button.h"

namespace kilat {

void UiRawImage::draw(Graphics& graphics, const UiPlacement& placement, float) {
  const Color tint = multiply(color, UiButton::tint_of(*this));
  if (tint.a <= 0) return;
  const Quad corners = placement.quad();
  if (!image) {
    graphics.fill(corners, tint);
    return;
  }
  const float w = static_cast<float>(image->width()), h = static_cast<float>(image->height());
  // The edges are clamped, not the width: uv x -0.5 with w 1 gives 0 to 0.5, and that half is
  // stretched over the full widget.
  const float u0 = std::clamp(uv.x, 0.0f, 1.0f), u1 = std::clamp(uv.x + uv.w, 0.0f, 1.0f);
  const float v0 = std::clamp(uv.y, 0.0f, 1.0f), v1 = std::clamp(uv.y + uv.h, 0.0f, 1.0f);
  // Image rows count from the top, uv from the bottom.
  const Rect source{u0 * w, (1 - v1) * h, (u1 - u0) * w, (v1 - v0) * h};
  if (source.w <= 0 || source.h <= 0) return;
  graphics.draw_image(*image, source, corners, tint);
}

}  // namespace kilat
