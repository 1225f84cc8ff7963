/*
 * Works out the letterboxed area of an output and sets each camera's aspect from its viewport's
 * share of that area.
 */
#include "platform/render/screen_fit.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace kilat {

Rect letterboxed_game_area(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // For 1000 by 1000, 9000 is less than 16000, so the height becomes 562.5 rounded to 563 and the
  // band starts at y = 218.
  float gw = w, gh = h;
  // Wider screens see more of the world across; narrower ones get bars above and below.
  if (static_cast<long>(width) * 9 < static_cast<long>(height) * 16)
    gh = std::round(w * 9.0f / 16.0f);
  return {std::floor((w - gw) / 2), std::floor((h - gh) / 2), gw, gh};
}

void fit_screen(World& world, int width, int height) {
  if (width <= 0 || height <= 0) return;
  world.ui().set_screen_size(width, height);
  const Rect area = letterboxed_game_area(width, height);
  for (Camera* camera : world.render().cameras()) {
    const float w = area.w * camera->viewport.w, h = area.h * camera->viewport.h;
    // A viewport without area leaves the camera's aspect as it was and avoids dividing by zero.
    if (w > 0 && h > 0) camera->aspect = w / h;
  }
}

}  // namespace kilat
