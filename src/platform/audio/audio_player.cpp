/*
 * Forwards play and stop to the world's AudioSystem, and stops the sound when the component is
 * detached or disabled.
 */
#include "platform/audio/audio_player.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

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
