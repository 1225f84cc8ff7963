/*
 * Each counted soul starts a flight, and the frame step moves the flights on and plays one pop,
 * started afresh by whatever lands.
 */
#include "screens/sc_soul_terbang.h"

#include "platform/core/game_object.h"
#include "screens/soul_flights.h"
#include "state/names.h"

using namespace kilat;

void sc_soul_terbang::tambah_soul() {
  // From the hero's chest, where the soul went in.
  flights->launch(find(objects::kHero)->position() + Vec3{0, 0.6f, 0});
}

void sc_soul_terbang::frame_step() {
  if (flights->in_flight() == 0 && sisaPop <= 0) return;
  if (flights->advance(time().delta_time) > 0) sisaPop = kPopTime;
  if (sisaPop <= 0) return;
  sisaPop -= time().delta_time;
  // The clamp makes a pop's last frame write exactly 1.
  set_pop_scale(1 + kPopGrowth * std::max(0.0f, sisaPop) / kPopTime);
}

void sc_soul_terbang::set_pop_scale(float s) {
  object().local_scale = {s, s, 1};
  icon->local_scale = {s, s, 1};
}
