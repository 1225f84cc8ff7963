/*
 * Passes play and stop to the world's audio system; detaching or disabling also stops the sound,
 * and enabling again restarts nothing.
 */
#include "platform/audio_player.h"

#include "platform/audio_system.h"
#include "platform/world.h"

namespace kilat {

void AudioPlayer::play() {
  world().audio().play(*this);
}

void AudioPlayer::stop() {
  world().audio().stop(*this);
}

void AudioPlayer::on_detach() {
  stop();
}

void AudioPlayer::on_enabled_changed() {
  if (!enabled()) stop();
}

}  // namespace kilat
