/*
 * Keeps a fixed pool of flights whose progress t also marks a free slot when below 0. launch()
 * fills a slot, advance() moves t on and frees what lands, and draw() asks place_of() for each
 * busy slot's point. The active count must match the busy slots, since it tells callers whether
 * there is anything to advance.
 */
#include "screens/soul_flights.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

using namespace kilat;

void SoulFlights::launch(Vec3 from_world) {
  int slot = 0;
  for (int i = 0; i < kPoolSize; ++i) {
    if (flights_[i].t < 0) {
      slot = i;
      break;
    }
    if (flights_[i].t > flights_[slot].t) slot = i;
  }
  // A flight replaced in a full pool was already counted, and its own arrival is never reported.
  if (flights_[slot].t < 0) ++active_;
  flights_[slot] = {from_world, 0};
  // Arcs of a few different heights, so souls collected together do not fly as one.
  bend_[slot] = static_cast<float>((launches_++ * 5) % 7) / 6.0f;
}

int SoulFlights::advance(float seconds) {
  int arrived = 0;
  for (Flight& f : flights_) {
    if (f.t < 0) continue;
    f.t += seconds / kFlightTime;
    if (f.t >= 1) {
      f.t = -1;
      --active_;
      ++arrived;
    }
  }
  return arrived;
}

Vec2 SoulFlights::place_of(int slot, const Graphics& graphics) const {
  const Flight& f = flights_[static_cast<std::size_t>(slot)];
  const Vec2 from = world().main_camera()->get<Camera>()->world_to_screen(f.from, graphics);
  const Rect icon = target->get<UiRect>()->screen_rect(graphics);
  const Vec2 to{icon.x + icon.w / 2, icon.y + icon.h / 2};
  // A quadratic arc that rises first, eased in so the soul speeds into the counter.
  const float lift = (0.25f + 0.2f * bend_[static_cast<std::size_t>(slot)]) *
                     static_cast<float>(graphics.height());
  // At bend 0 on a 1080 high output the control point lies 135 pixels above the higher end, at
  // bend 1 243.
  const Vec2 mid{(from.x + to.x) / 2, std::min(from.y, to.y) - lift * 0.5f};
  // Halfway in time e is 0.25, so the icon's weight c is only 0.0625.
  const float e = f.t * f.t;
  const float a = (1 - e) * (1 - e), b = 2 * e * (1 - e), c = e * e;
  return from * a + mid * b + to * c;
}

void SoulFlights::draw(Graphics& graphics, const UiPlacement&, float scale) {
  if (!sprite || target == nullptr || !world().main_camera()) return;
  const Rect source = sprite.source_rect();
  for (int i = 0; i < kPoolSize; ++i) {
    const float t = flights_[static_cast<std::size_t>(i)].t;
    if (t < 0) continue;
    const Vec2 at = place_of(i, graphics);
    const float half = kSize * scale * (1 - 0.35f * t) / 2;
    graphics.draw_image(*sprite.image, source,
                        quad_of({at.x - half, at.y - half, 2 * half, 2 * half}), {1, 1, 1, 1});
  }
}
