/*
 * Steps along the world x axis, so the rotation it was created with does not bend its path.
 */
#include "hero/sc_blast_sword.h"

using namespace kilat;

void sc_blast_sword::frame_step() {
  object().translate_world({10 * time().delta_time, 0, 0});
}

void sc_blast_sword::became_invisible() {
  destroy(object());
}
