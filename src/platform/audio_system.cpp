/*
 * Keeps the game's own record of which player sounds on which voice and how far along it is, and
 * passes changes to the mixer in batches. play, stop and set_output just mark a voice with what
 * the mixer must be told; advance adds changes of volume and loop, delivers the marks under one
 * lock, then moves the clock. Positions come from that clock and not from the device, so sounds
 * also end on time when nothing is heard.
 */
#include "platform/audio_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/audio_player.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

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

bool AudioSystem::open_device() {
  std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::open();
  // On failure the current output stays in place.
  if (!device) return false;
  set_output(std::move(device));
  return true;
}

void AudioSystem::close_device() {
  set_output(std::make_unique<NullAudioOutput>());
}

void AudioSystem::set_output(std::unique_ptr<AudioOutput> output) {
  output_ = std::move(output);
  // A new output's mixer knows nothing of the current sounds, so the gain is sent again and live
  // voices restart from their present position.
  master_changed_ = true;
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
  // Empty clips must not get a voice: advance takes the remainder by the clip's length. A refused
  // play also ends what the player had sounding.
  if (player.clip->frames() == 0 || world_.is_gone(player) || !player.enabled() ||
      !player.object().active()) {
    stop(player);
    return;
  }
  // A player that is already sounding restarts on its own voice and is not counted twice.
  if (player.voice_ < 0) {
    player.voice_ = take_voice();
    ++playing_;
  }
  Voice& v = voices_[static_cast<std::size_t>(player.voice_)];
  v.player = &player;
  v.clip = player.clip;
  v.position = 0;
  v.volume = std::clamp(player.volume, 0.0f, 1.0f);
  v.loop = player.loop;
  v.serial = next_serial_++;
  v.sync = Sync::Start;
}

void AudioSystem::stop(AudioPlayer& player) {
  if (player.voice_ < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(player.voice_)];
  // Leaves sync alone, so the stop is marked afterwards. If the voice is taken again before the
  // hand-over, Start replaces Stop, and the mixer fades the old sound itself.
  release(v);
  v.sync = Sync::Stop;
}

void AudioSystem::release(Voice& voice) {
  voice.player->voice_ = -1;
  voice.player = nullptr;
  voice.clip.reset();
  --playing_;
}

int AudioSystem::take_voice() {
  // A free voice, else the oldest sound that does not loop, else the oldest loop: music and
  // charging loops outlast a burst of short effects.
  int oldest_shot = -1;
  int oldest_loop = -1;
  for (int i = 0; i < kMaxVoices; ++i) {
    const Voice& v = voices_[static_cast<std::size_t>(i)];
    if (v.player == nullptr) return i;
    int& oldest = v.loop ? oldest_loop : oldest_shot;
    // With a loop of serial 3 and shots of serials 5 and 9, the shot with 5 gives way.
    if (oldest < 0 || v.serial < voices_[static_cast<std::size_t>(oldest)].serial) oldest = i;
  }
  const int victim = oldest_shot >= 0 ? oldest_shot : oldest_loop;
  release(voices_[static_cast<std::size_t>(victim)]);
  return victim;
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
      v.volume = volume;
      v.loop = player.loop;
      // A waiting Start already carries the new volume and loop flag; turning it into Update would
      // lose the sound.
      if (v.sync == Sync::None) v.sync = Sync::Update;
    }
  }
  // Comes before the clock moves, so a new sound starts at its first frame, and one shorter than
  // this frame still reaches the mixer before its release.
  hand_over();
  for (Voice& v : voices_) {
    if (v.player == nullptr) continue;
    v.position += real_seconds;
    const double length = length_of(*v.clip);
    if (v.position + kEndTolerance < length) continue;
    if (v.loop) {
      // Keeps the overshoot: a 2 s loop at 1.9 s plus 0.3 s goes on from 0.2 s, even if a long
      // frame spans several rounds.
      v.position = std::fmod(v.position, length);
    } else {
      release(v);  // the mixer ends the voice by itself at the clip's last sample
    }
  }
}

void AudioSystem::hand_over() {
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
  // Marks are dropped even without a mixer; set_output marks live voices again when a device
  // arrives.
  master_changed_ = false;
  for (Voice& v : voices_) v.sync = Sync::None;
}

}  // namespace kilat
