#include "screens/sc_tombol_tembus.h"

#include "platform/camera.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"
#include "platform/sdl_graphics.h"
#include "platform/ui_pad_fade.h"
#include "platform/ui_rect.h"
#include "platform/ui_system.h"

using namespace kilat;

void sc_tombol_tembus::frame_step() {
  const GameObject* cam_object = world().main_camera().get();
  if (cam_object == nullptr) return;
  const Camera& cam = *cam_object->get<Camera>();
  const int w = world().ui().screen_width(), h = world().ui().screen_height();
  // Output pixels to the world through the camera's viewport in the game area.
  const Rect area = letterboxed_game_area(w, h);
  const Rect port{area.x + cam.viewport.x * area.w,
                  area.y + area.h - (cam.viewport.y + cam.viewport.h) * area.h,
                  cam.viewport.w * area.w, cam.viewport.h * area.h};
  if (port.w <= 0 || port.h <= 0) return;
  const Rect seen = cam.view_rect();
  const float per_pixel = seen.w / port.w;
  for (UiPadFade* thumb : jempol) {
    const Rect r = UiRect::placement_of(thumb->object(), w, h).bounds();
    const Vec2 centre{seen.x + (r.x + r.w / 2 - port.x) * per_pixel,
                      seen.y + (port.y + port.h - (r.y + r.h / 2)) * per_pixel};
    const bool under =
        world().physics().overlap_circle(centre, r.w / 2 * per_pixel,
                                         layer_mask({physics_layers::kEnemy})) != nullptr;
    thumb->set_dimmed(under);
  }
}
