/*
 * Looks up the animator once, then destroys its object on the first frame step that finds another
 * state.
 */
#include "hero/sc_slash_sword.h"

#include "platform/animation/animator.h"
#include "state/names.h"

using namespace kilat;

void sc_slash_sword::start() {
  anim = object().get<Animator>();
}

void sc_slash_sword::frame_step() {
  if (!anim->is_state(anim::kStateSlashSword)) destroy(object());
}
