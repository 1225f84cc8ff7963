/*
 * Fits a 1280 by 720 reference layout to the whole output and tells whether a canvas shows. The
 * placement divides the output by the scale, so neither side of the layout falls below its
 * reference length. Attaching registers the canvas with the world's UI system, and detaching takes
 * it out again.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace kilat {

bool Canvas::shown() const {
  if (!enabled() || world().is_gone(*this) || !object().active()) return false;
  for (const GameObject* o = object().parent(); o != nullptr; o = o->parent())
    if (const Canvas* above = o->try_get<Canvas>(); above != nullptr && !above->enabled())
      return false;
  return true;
}

float Canvas::scale_for(int output_width, int output_height) {
  // An empty output gets scale 1, so placement() never divides by zero.
  if (output_width <= 0 || output_height <= 0) return 1.0f;
  // 1024 by 768 gives 0.8, hence a 1280 by 960 layout.
  return std::min(static_cast<float>(output_height) / kReferenceHeight,
                  static_cast<float>(output_width) / kReferenceWidth);
}

float Canvas::side_inset(Vec2 size) {
  // At 1600 by 720 the excess is 320 and its half, 160, is capped to 48; 1300 by 720 gives 10.
  const float excess = size.x - size.y * kReferenceWidth / kReferenceHeight;
  return excess > 0 ? std::min(kWideSideInset, excess / 2) : 0.0f;
}

UiPlacement Canvas::placement(int output_width, int output_height) {
  const float k = scale_for(output_width, output_height);
  UiPlacement out;
  out.origin = {0, static_cast<float>(output_height)};
  out.axis_x = {k, 0};
  out.axis_y = {0, -k};
  out.size = {static_cast<float>(output_width) / k, static_cast<float>(output_height) / k};
  return out;
}

Canvas* Canvas::of(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (Canvas* canvas = o->try_get<Canvas>()) return canvas;
  return nullptr;
}

void Canvas::on_attach() {
  world().ui().add_canvas(*this);
}

void Canvas::on_detach() {
  world().ui().remove_canvas(*this);
}

}  // namespace kilat
