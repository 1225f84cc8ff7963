#include "platform/render/screen_fit.h"

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/backend/sdl_graphics.h"
#include "platform/ui/ui_system.h"
#include "platform/core/world.h"

namespace kilat {

void fit_screen(World& world, int width, int height) {
  if (width <= 0 || height <= 0) return;
  world.ui().set_screen_size(width, height);
  const Rect area = letterboxed_game_area(width, height);
  for (Camera* camera : world.render().cameras()) {
    const float w = area.w * camera->viewport.w, h = area.h * camera->viewport.h;
    if (w > 0 && h > 0) camera->aspect = w / h;
  }
}

}  // namespace kilat
