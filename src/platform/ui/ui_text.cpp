/*
 * Draws a text widget from cached images. Each draw first lets refresh() compare the current
 * fields with the key of the last rendering and render anew only on a difference, then lays the
 * image into the rect, with the shadow or outline copy beneath it. Images are measured in output
 * pixels and placement in reference pixels, so sizes are divided by scale on the way out.
 */
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <cmath>

namespace kilat {

void UiText::refresh(float scale) {
  RenderKey key;
  key.pixel_size = static_cast<int>(std::lround(static_cast<float>(font_size) * scale));
  // At scale 1.5 a distance of 2 gives 3 pixels; at 0.2 it would round to 0, so the floor of 1
  // keeps the outline visible.
  key.outline = effect == TextEffect::Outline
                    ? std::max(1, static_cast<int>(std::lround(effect_distance * scale)))
                    : 0;
  key.align = align;
  key.style = style;
  if (key_.text == text && key_.pixel_size == key.pixel_size && key_.outline == key.outline &&
      key_.align == key.align && key_.style == key.style)
    return;  // compared field by field, so an unchanged text is not copied every frame
  key.text = text;
  // The key is stored before rendering, so a rendering that yields no image is not tried again
  // until a field changes.
  key_ = std::move(key);
  image_ = render_text(key_.text, key_.pixel_size, key_.style, key_.align);
  outline_image_ = key_.outline > 0 && image_ ? render_text(key_.text, key_.pixel_size, key_.style,
                                                            key_.align, key_.outline)
                                              : nullptr;
}

void UiText::draw(Graphics& graphics, const UiPlacement& placement, float scale) {
  if (text.empty() || color.a <= 0 || scale <= 0) return;
  refresh(scale);
  if (!image_) return;
  // The text's extent in reference pixels, placed inside the rect by the alignment.
  const float tw = static_cast<float>(image_->width()) / scale;
  const float th = static_cast<float>(image_->height()) / scale;
  float x = 0;
  // Text wider than the rect gets a negative x: 140 in a rect of 100 starts at -20 and overhangs
  // equally on both sides.
  if (align == TextAlign::Center) x = (placement.size.x - tw) / 2;
  if (align == TextAlign::Right) x = placement.size.x - tw;
  const float y = (placement.size.y - th) / 2;
  const Rect whole{0, 0, static_cast<float>(image_->width()), static_cast<float>(image_->height())};

  if (effect == TextEffect::Shadow) {
    graphics.draw_image(*image_, whole,
                        placement.quad_of({x + effect_distance, y - effect_distance, tw, th}),
                        effect_color);
  } else if (effect == TextEffect::Outline && outline_image_) {
    // The ring image starts this much further out on both axes, so that its glyphs stay under the
    // text's.
    const float grow = static_cast<float>(key_.outline) / scale;
    const Rect ring{0, 0, static_cast<float>(outline_image_->width()),
                    static_cast<float>(outline_image_->height())};
    graphics.draw_image(*outline_image_, ring,
                        placement.quad_of({x - grow, y - grow, ring.w / scale, ring.h / scale}),
                        effect_color);
  }
  graphics.draw_image(*image_, whole, placement.quad_of({x, y, tw, th}), color);
}

}  // namespace kilat
