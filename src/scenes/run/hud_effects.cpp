#include "scenes/run/hud_effects.h"

#include "assets/art_ui.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/kit/scene_kit.h"
#include "screens/sc_kilat_layar.h"
#include "screens/sc_soul_terbang.h"
#include "screens/soul_flights.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// Moves a widget's pivot without moving the widget, so that a pop grows it about that point.
void pivot_at(GameObject& widget, Vec2 pivot) {
  UiRect& r = *widget.get<UiRect>();
  r.anchored_position = r.anchored_position +
                        Vec2{(pivot.x - r.pivot.x) * r.size.x, (pivot.y - r.pivot.y) * r.size.y};
  r.pivot = pivot;
}

}  // namespace

void build_hud_effects(World& world) {
  // Below the in-run display: the flash covers the world, the controls stay readable.
  GameObject& flash_canvas = canvas(world, "Canvas_kilat", -1, true);
  UiImage& cover = image(world, std::string(sc_kilat_layar::kName), &flash_canvas, {}, {});
  cover.object().get<UiRect>()->stretch();
  cover.color = {0.82f, 0.9f, 1, 0};
  cover.raycast_target = false;
  cover.object().add<sc_kilat_layar>();

  GameObject& hud = *world.find(objects::kCanvas);
  GameObject& icon = *world.find("soul_icon");
  GameObject& counter = *world.find(objects::kTxtSoul);
  pivot_at(icon, {0.5f, 0.5f});
  pivot_at(counter, {0, 0.5f});
  GameObject& over = *hud.find_child("soul_terbang");
  over.get<UiRect>()->in_safe_area = false;  // the whole screen: souls start where they were
  auto& flights = over.add<SoulFlights>();
  flights.raycast_target = false;
  flights.sprite = art::soul_icon();
  flights.target = &icon;
  auto& terbang = counter.add<sc_soul_terbang>();
  terbang.flights = &flights;
  terbang.icon = &icon;
}

}  // namespace kit
