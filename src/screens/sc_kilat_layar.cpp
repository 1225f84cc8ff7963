#include "screens/sc_kilat_layar.h"

#include "platform/render/reduce_flashing.h"
#include "platform/ui/ui_image.h"

using namespace kilat;

void sc_kilat_layar::start() {
  // The opacity at the moment of the strike, softened by the "reduce flashing" setting.
  puncak = soften_flash(0.6f, 0, reduce_flashing(world().prefs()));
  cover = object().get<UiImage>();
  cover->set_enabled(false);
}

void sc_kilat_layar::frame_step() {
  if (sisaWaktu <= 0) return;
  sisaWaktu -= time().unscaled_delta_time;
  if (sisaWaktu <= 0) {
    cover->set_enabled(false);
    return;
  }
  cover->color.a = opacity();
}

void sc_kilat_layar::nyalakan() {
  sisaWaktu = kFadeTime;
  cover->color.a = opacity();
  cover->set_enabled(true);
}

float sc_kilat_layar::opacity() const {
  if (sisaWaktu <= 0) return 0;
  const float left = sisaWaktu / kFadeTime;
  return puncak * left * left;  // quick at first, then a soft tail
}
