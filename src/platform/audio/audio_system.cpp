/*
 * Keeps the playing sounds in a fixed table of voices and mirrors them to an audio output. play()
 * and stop() change only the table and mark each touched voice with a Sync value; advance() checks
 * the players, sends the marks through hand_over(), then moves the positions on. A voice in use is
 * linked in one of two age lists, looping or not, while a free one is a set bit in free_voices_.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/audio_player.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/os/log.h"

namespace kilat {

namespace {

// Frame times add up in float; a sound ends when it is this close to its length.
constexpr double kEndTolerance = 1e-6;

double length_of(const AudioClip& clip) {
  return static_cast<double>(clip.frames()) / AudioClip::kSampleRate;
}

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), output_(std::make_unique<NullAudioOutput>()) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::open_device(std::unique_ptr<AudioOutput> device) {
  if (!device) return false;
  set_output(std::move(device));
  return true;
}

void AudioSystem::close_device() {
  set_output(std::make_unique<NullAudioOutput>());
}

void AudioSystem::set_output(std::unique_ptr<AudioOutput> output) {
  output_ = std::move(output);
  master_changed_ = true;
  // The new output knows none of the sounds, so each playing voice is sent as a fresh start at its
  // present position.
  for (Voice& v : voices_)
    if (v.player != nullptr) v.sync = Sync::Start;
}

void AudioSystem::set_master_gain(float gain) {
  master_gain_ = std::max(gain, 0.0f);
  master_changed_ = true;
}

void AudioSystem::play(AudioPlayer& player) {
  if (!player.clip) {
    log_line("audio player on \"" + player.object().name() + "\" has no clip to play");
    stop(player);
    return;
  }
  // For a lazy clip of unknown length, frames() runs the recipe here, on the calling thread.
  // Refusing empty clips also keeps the length above zero for the fmod in advance().
  if (player.clip->frames() == 0 || world_.is_gone(player) || !player.enabled() ||
      !player.object().active()) {
    stop(player);
    return;
  }
  if (player.voice_ < 0) {
    player.voice_ = take_voice();
    ++playing_;
  } else {
    // A replay keeps its voice but becomes the newest. It must leave its list before v.loop is
    // overwritten, because unlink() picks the list by that flag.
    unlink(player.voice_);
  }
  Voice& v = voices_[static_cast<std::size_t>(player.voice_)];
  v.player = &player;
  v.clip = player.clip;
  v.position = 0;
  v.volume = std::clamp(player.volume, 0.0f, 1.0f);
  v.loop = player.loop;
  v.serial = next_serial_++;
  v.sync = Sync::Start;
  link_newest(player.voice_);
}

void AudioSystem::stop(AudioPlayer& player) {
  if (player.voice_ < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(player.voice_)];
  release(v);
  // Set after release(), which leaves the mark alone; this also replaces a Start not yet handed
  // over.
  v.sync = Sync::Stop;
}

void AudioSystem::release(Voice& voice) {
  vacate(voice);
  free_voices_ |= std::uint64_t{1} << index_of(voice);
  voice.clip.reset();
}

// The voice must have a player. Its free bit stays clear, so a caller either reuses the voice at
// once or sets the bit, as release() does.
void AudioSystem::vacate(Voice& voice) {
  unlink(index_of(voice));
  voice.player->voice_ = -1;
  voice.player = nullptr;
  --playing_;
}

int AudioSystem::take_voice() {
  // The lowest free voice, else the oldest sound that does not loop, else the oldest loop: music
  // and charging loops outlast a burst of short effects.
  if (free_voices_ == 0) {
    const int victim = oldest_[0] >= 0 ? oldest_[0] : oldest_[1];
    vacate(voices_[static_cast<std::size_t>(victim)]);  // keeps its clip: most often the next one
    return victim;
  }
  // Takes the lowest set bit and clears it: from binary 1100 it returns voice 2 and leaves 1000.
  const int index = std::countr_zero(free_voices_);
  free_voices_ &= free_voices_ - 1;
  return index;
}

void AudioSystem::link_newest(int voice) {
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  const int kind = v.loop ? 1 : 0;
  v.older = static_cast<std::int16_t>(newest_[kind]);
  v.newer = -1;
  if (newest_[kind] >= 0)
    voices_[static_cast<std::size_t>(newest_[kind])].newer = static_cast<std::int16_t>(voice);
  else
    oldest_[kind] = voice;
  newest_[kind] = voice;
}

void AudioSystem::link_by_age(int voice) {
  // Rare (a sound switched into or out of looping while playing), so a walk is fine here.
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  const int kind = v.loop ? 1 : 0;
  int newer = oldest_[kind];
  // Stops at the first sound started later: serial 5 put into a list of 3, 7, 9 stops at 7 and
  // goes between 3 and 7.
  while (newer >= 0 && voices_[static_cast<std::size_t>(newer)].serial < v.serial)
    newer = voices_[static_cast<std::size_t>(newer)].newer;
  if (newer < 0) {
    link_newest(voice);
    return;
  }
  Voice& after = voices_[static_cast<std::size_t>(newer)];
  v.older = after.older;
  v.newer = static_cast<std::int16_t>(newer);
  if (after.older >= 0)
    voices_[static_cast<std::size_t>(after.older)].newer = static_cast<std::int16_t>(voice);
  else
    oldest_[kind] = voice;
  after.older = static_cast<std::int16_t>(voice);
}

void AudioSystem::unlink(int voice) {
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  const int kind = v.loop ? 1 : 0;
  if (v.older >= 0)
    voices_[static_cast<std::size_t>(v.older)].newer = v.newer;
  else
    oldest_[kind] = v.newer;
  if (v.newer >= 0)
    voices_[static_cast<std::size_t>(v.newer)].older = v.older;
  else
    newest_[kind] = v.older;
  v.older = -1;
  v.newer = -1;
}

void AudioSystem::advance(float real_seconds) {
  for (Voice& v : voices_) {
    if (v.player == nullptr) continue;
    AudioPlayer& player = *v.player;
    if (world_.is_gone(player) || !player.enabled() || !player.object().active()) {
      stop(player);
      continue;
    }
    const float volume = std::clamp(player.volume, 0.0f, 1.0f);
    if (volume != v.volume || player.loop != v.loop) {
      if (player.loop != v.loop) {
        const int index = index_of(v);
        // Unlinked under the old flag and relinked under the new one; changing the flag first
        // would repair the ends of the wrong list.
        unlink(index);
        v.loop = player.loop;
        link_by_age(index);
      }
      v.volume = volume;
      // A pending Start already carries the new volume and loop, so it must not be lowered to an
      // Update.
      if (v.sync == Sync::None) v.sync = Sync::Update;
    }
  }
  // Before the positions move, so a sound started this frame reaches the mixer from its first
  // sample rather than one frame in.
  hand_over();
  for (Voice& v : voices_) {
    if (v.player == nullptr) continue;
    v.position += real_seconds;
    const double length = length_of(*v.clip);
    if (v.position + kEndTolerance < length) continue;
    if (v.loop) {
      // Keeps the overshoot, so a loop doesn't drift: 1.2 s into a 0.5 s clip becomes 0.2 s.
      v.position = std::fmod(v.position, length);
    } else {
      // No Stop mark is set here, unlike in stop(), so the tail isn't cut.
      release(v);  // the mixer ends the voice by itself at the clip's last sample
    }
  }
}

void AudioSystem::hand_over() {
  // The output is unlocked only when lock() gave a mixer.
  if (Mixer* mixer = output_->lock()) {
    if (master_changed_) mixer->set_master_gain(master_gain_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
      const Voice& v = voices_[i];
      const int index = static_cast<int>(i);
      switch (v.sync) {
        case Sync::None:
          break;
        case Sync::Update:
          mixer->update(index, v.volume, v.loop);
          break;
        case Sync::Start:
          // Seconds become a sample index: 0.5 s is sample 22050.
          mixer->start(index, v.clip, v.volume, v.loop,
                       static_cast<std::size_t>(v.position * AudioClip::kSampleRate));
          break;
        case Sync::Stop:
          mixer->stop(index);
          break;
      }
    }
    output_->unlock();
  }
  master_changed_ = false;
  // Cleared even without a mixer; set_output() marks the playing voices again for a later output.
  for (Voice& v : voices_) v.sync = Sync::None;
}

}  // namespace kilat
