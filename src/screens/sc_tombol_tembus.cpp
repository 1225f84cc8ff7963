#include "screens/sc_tombol_tembus.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/screen_fit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_pad_fade.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

using namespace kilat;

namespace {

// Where a widget lies on the output, laid out from its canvas down as UiRect::placement_of lays
// it out, without the list of its parents that that makes at every call.
UiPlacement placed(const GameObject* widget, int w, int h) {
  if (widget == nullptr || widget->try_get<Canvas>() != nullptr) return Canvas::placement(w, h);
  return UiRect::place(*widget, placed(widget->parent(), w, h));
}

}  // namespace

void sc_tombol_tembus::frame_step() {
  // Faded out while a game controller plays, the controls stay out of sight all this frame: the
  // device changes only as a frame begins, and their fade follows it only then.
  if (input().last_device() == Device::Pad &&
      std::all_of(jempol.begin(), jempol.end(), [](const UiPadFade* t) { return t->level() == 0; }))
    return;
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
  // One gathering over the box that holds every control, then a test per control among the
  // few enemies found there: the bats and bears kept out of Box2D's tree are walked once.
  lingkaran.clear();
  Vec2 low{0, 0}, high{0, 0};
  for (UiPadFade* thumb : jempol) {
    const Rect r = placed(&thumb->object(), w, h).bounds();
    const Circle c{{seen.x + (r.x + r.w / 2 - port.x) * per_pixel,
                    seen.y + (port.y + port.h - (r.y + r.h / 2)) * per_pixel},
                   r.w / 2 * per_pixel};
    const Vec2 lo{c.centre.x - c.radius, c.centre.y - c.radius};
    const Vec2 hi{c.centre.x + c.radius, c.centre.y + c.radius};
    low = lingkaran.empty() ? lo : Vec2{std::min(low.x, lo.x), std::min(low.y, lo.y)};
    high = lingkaran.empty() ? hi : Vec2{std::max(high.x, hi.x), std::max(high.y, hi.y)};
    lingkaran.push_back(c);
  }
  if (lingkaran.empty()) return;
  di_bawah.gather(world().physics(), low, high, layer_mask({physics_layers::kEnemy}));
  for (std::size_t i = 0; i < jempol.size(); ++i)
    jempol[i]->set_dimmed(di_bawah.overlaps_circle(lingkaran[i].centre, lingkaran[i].radius));
}
