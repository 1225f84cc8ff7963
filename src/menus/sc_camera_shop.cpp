#include "menus/sc_camera_shop.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/screen_fit.h"
#include "platform/ui/ui_system.h"

using namespace kilat;

Rect sc_camera_shop::fitted_viewport(int screen_width, int screen_height) {
  const float a =
      (static_cast<float>(screen_width) / static_cast<float>(screen_height)) / 1.7777778f;
  if (a < 1) return {0, (1 - a) / 2, 1, a};
  return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void sc_camera_shop::start() {
  const int w = world().ui().screen_width(), h = world().ui().screen_height();
  // A camera's viewport is a part of the game area, which the engine has already fitted into
  // the screen; the screen's fractions are turned into the game area's.
  const Rect screen = fitted_viewport(w, h);
  const Rect area = letterboxed_game_area(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float area_bottom = fh - (area.y + area.h);
  Rect v{(screen.x * fw - area.x) / area.w, (screen.y * fh - area_bottom) / area.h,
         screen.w * fw / area.w, screen.h * fh / area.h};
  v.x = std::clamp(v.x, 0.0f, 1.0f);
  v.y = std::clamp(v.y, 0.0f, 1.0f);
  v.w = std::clamp(v.w, 0.0f, 1.0f - v.x);
  v.h = std::clamp(v.h, 0.0f, 1.0f - v.y);
  object().get<Camera>()->viewport = v;
}
