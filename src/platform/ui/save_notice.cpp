/*
 * Shows its object's canvas for a few seconds when the store reports unsaved progress. The store
 * answers true once, so a later start() hides the canvas. The countdown uses unscaled time and
 * hides it on reaching zero.
 */
#include "platform/ui/save_notice.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"

namespace kilat {

void SaveNotice::start() {
  const bool show = world().prefs().take_unsaved_notice();
  if (show) seconds_left_ = kShownSeconds;
  if (Canvas* canvas = object().get<Canvas>()) canvas->set_enabled(show);
}

void SaveNotice::frame_step() {
  if (seconds_left_ <= 0) return;
  seconds_left_ -= time().unscaled_delta_time;
  if (seconds_left_ > 0) return;
  if (Canvas* canvas = object().get<Canvas>()) canvas->set_enabled(false);
}

}  // namespace kilat
