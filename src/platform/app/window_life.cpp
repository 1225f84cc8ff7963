/*
 * Turns the window's went-away and came-back edges into mute changes; the M key is tested apart,
 * so it works in those frames too.
 */
#include "platform/app/window_life.h"

#include "platform/audio/sound_mute.h"
#include "platform/core/world.h"
#include "platform/store/prefs_store.h"

namespace kilat {

void react_to_player(World& world, SoundMute& mute) {
  const Input& input = world.input();
  if (input.window().went_away()) {
    mute.set_away(true);
    world.prefs().request_flush();
  } else if (input.window().came_back()) {
    mute.set_away(false);
  }
  if (input.key_pressed(Key::M)) mute.toggle_player_mute();
}

}  // namespace kilat
