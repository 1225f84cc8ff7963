/*
 * Turns two mute reasons into one master gain; the gain to restore is read once, at construction,
 * and later ones are ignored.
 */
#include "platform/audio/sound_mute.h"

#include "platform/audio/audio_system.h"

namespace kilat {

SoundMute::SoundMute(AudioSystem& audio) : audio_(audio), gain_(audio.master_gain()) {}

void SoundMute::set_away(bool away) {
  away_ = away;
  apply();
}

void SoundMute::toggle_player_mute() {
  player_muted_ = !player_muted_;
  apply();
}

void SoundMute::apply() {
  audio_.set_master_gain(silent() ? 0.0f : gain_);
}

}  // namespace kilat
