/*
 * Draws a sprite or a plain colour into a widget's placement, cut down to the current fill amount.
 * draw() settles the tint, then the area and source rectangles, which the straight fills shrink
 * together so that the picture is cut and not squeezed. A partial radial fill goes through a
 * cached mask image instead, rebuilt by update_radial_mask() when its key differs, so the key must
 * hold everything that the mask's pixels depend on.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_button.h"

namespace kilat {
namespace {

// Side of the mask that a radial fill without a sprite draws as a plain colour.
constexpr int kPlainRadialSize = 64;

// Radians, counter-clockwise from the right with y up, to match the atan2 calls in
// update_radial_mask(). Bottom leaves the switch and gives -pi/2.
float origin_angle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0;
    case FillOrigin::Top:
      return kPi / 2;
    case FillOrigin::Left:
      return kPi;
    case FillOrigin::Bottom:
      break;
  }
  return -kPi / 2;
}

}  // namespace

void UiImage::set_fill_amount(float amount) {
  fill_amount_ = amount >= 0 ? std::min(amount, 1.0f) : 0.0f;  // NaN fails the test too
}

void UiImage::draw(Graphics& graphics, const UiPlacement& placement, float) {
  const Color tint = multiply(color, UiButton::tint_of(*this));
  if (tint.a <= 0) return;
  Rect area{0, 0, placement.size.x, placement.size.y};
  Rect source = sprite.source_rect();
  // Fits the sprite: a 200x100 source in a 100x100 area has aspect 2, so h becomes 50 and y 25.
  // The size tests keep zeros out of the divisions.
  if (preserve_aspect && sprite && source.w > 0 && source.h > 0 && area.w > 0 && area.h > 0) {
    const float aspect = source.w / source.h;
    if (area.w / area.h > aspect) {
      const float w = area.h * aspect;
      area = {(area.w - w) / 2, 0, w, area.h};
    } else {
      const float h = area.w / aspect;
      area = {0, (area.h - h) / 2, area.w, h};
    }
  }

  const float f = fill_method == FillMethod::None ? 1.0f : fill_amount_;
  if (f <= 0) return;
  switch (fill_method) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal:
      // With f 0.25 from the right, both x values move on by 0.75 of their width. This must come
      // before the widths shrink.
      if (fill_origin == FillOrigin::Right) {
        area.x += area.w * (1 - f);
        source.x += source.w * (1 - f);
      }
      area.w *= f;
      source.w *= f;
      break;
    case FillMethod::Vertical:
      // Source rows count from the top of the image, local y from the bottom of the widget.
      if (fill_origin == FillOrigin::Top) {
        area.y += area.h * (1 - f);
      } else {
        // A fill from the bottom skips the upper rows: at f 0.25, 100 source rows start at row 75.
        source.y += source.h * (1 - f);
      }
      area.h *= f;
      source.h *= f;
      break;
    case FillMethod::Radial360:
      if (f < 1) {
        draw_radial(graphics, placement, area, tint);
        return;
      }
      break;
  }
  const Quad corners = placement.quad_of(area);
  if (sprite) {
    graphics.draw_image(*sprite.image, source, corners, tint);
  } else {
    graphics.fill(corners, tint);
  }
}

void UiImage::draw_radial(Graphics& graphics, const UiPlacement& placement, Rect area, Color tint) {
  update_radial_mask();
  const Rect whole{0, 0, static_cast<float>(radial_->width()),
                   static_cast<float>(radial_->height())};
  graphics.draw_image(*radial_, whole, placement.quad_of(area), tint);
}

void UiImage::update_radial_mask() {
  const Rect source = sprite.source_rect();
  RadialKey key;
  if (sprite) {
    key.image_id = sprite.image->id();
    key.image_version = sprite.image->version();
  }
  key.source = source;
  key.fill = fill_amount_;
  key.origin = fill_origin;
  key.clockwise = fill_clockwise;
  if (radial_ && key == radial_key_) return;
  radial_key_ = key;

  const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  const int w = sprite ? std::max(1, static_cast<int>(std::lround(source.w))) : kPlainRadialSize;
  const int h = sprite ? std::max(1, static_cast<int>(std::lround(source.h))) : kPlainRadialSize;
  if (!radial_ || radial_->width() != w || radial_->height() != h)
    radial_ = std::make_shared<Image>(w, h);

  const float start = origin_angle(fill_origin);
  const float sweep = fill_amount_ * 2 * kPi;
  auto& out = radial_->mutable_pixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2;
      // Rows run downward, so dy is flipped to point up; the half pixel samples pixel centres.
      const float dy = static_cast<float>(h) / 2 - (static_cast<float>(y) + 0.5f);
      float travel = fill_clockwise ? start - std::atan2(dy, dx) : std::atan2(dy, dx) - start;
      // The difference is never below -2 pi, so adding 4 pi keeps fmod's argument positive and
      // travel within one turn. Clockwise from Top, a pixel straight to the right has travelled
      // pi/2, so it shows once the fill passes 0.25.
      travel = std::fmod(travel + 4 * kPi, 2 * kPi);
      Rgba8 pixel{255, 255, 255, 255};
      if (sprite) {
        // Clamped because a rounded-up size can step past the image's last column or row.
        const int px = std::clamp(sx + x, 0, sprite.image->width() - 1);
        const int py = std::clamp(sy + y, 0, sprite.image->height() - 1);
        pixel = sprite.image->at(px, py);
      }
      if (travel >= sweep) pixel.a = 0;
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          pixel;
    }
  }
}

}  // namespace kilat
