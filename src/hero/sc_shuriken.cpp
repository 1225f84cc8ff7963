/*
 * Sizes the star and sets its trail from the stored shuriken effect once, then drives the parent
 * object: frame_step shifts it, and a contact or loss of view destroys it through remove_whole.
 */
#include "hero/sc_shuriken.h"

#include "platform/render/trail_renderer.h"
#include "platform/store/prefs_store.h"
#include "state/goods.h"
#include "state/names.h"

using namespace kilat;

void sc_shuriken::start() {
  const goods::Effect& now = goods::effect(world().prefs(), goods::kShuriken);
  trail->set_enabled(now.trail);
  trail->sorting_layer = std::string(layers::kSortingLevel);
  trail->sorting_order = 2;
  object().local_scale = {now.size, now.size, 1};
}

// Per frame, not per second: the star flies on while the game is paused.
void sc_shuriken::frame_step() {
  // The step ignores elapsed time: 60 frames carry the star 6 units, however long they take.
  object().parent()->translate_world({0.1f, 0, 0});
}

void sc_shuriken::trigger_begin(const Contact& contact) {
  const std::string& tag = contact.other_tag();
  if (tag == tags::kTanah || tag == tags::kMixLevel || tag == tags::kEnemy) remove_whole();
}

void sc_shuriken::became_invisible() {
  remove_whole();
}

void sc_shuriken::remove_whole() {
  destroy(object().parent());
}
