#pragma once
// Sound playback. Every playing AudioPlayer holds one of a fixed number of voices; positions move
// on in real time whether or not a sound device is open, so is_playing() answers the same in
// headless runs. Once a frame the changes go to the output (the device's mixer, or nothing).
#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

namespace kilat {

class AudioPlayer;
class World;

class AudioSystem {
 public:
  /// Players that can play at once; one more steals the voice of the oldest sound, preferring
  /// sounds that do not loop.
  static constexpr int kMaxVoices = Mixer::kVoices;
  static_assert(kMaxVoices < 64, "free voices are bits of one word");

  explicit AudioSystem(World& world);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem();

  /// Moves every playing sound on by real seconds: stops those whose player is gone, disabled or
  /// on an inactive object, hands the frame's changes to the output, ends the clips that ran out.
  void advance(float real_seconds);
  /// Plays through the sound device that the backend opened (the app does, when not headless);
  /// false, staying silent, when it opened none. Sounds already playing are heard from where
  /// they are.
  bool open_device(std::unique_ptr<AudioOutput> device);
  /// Closes the sound device; sounds go on advancing unheard.
  void close_device();
  /// Replaces where sounds are heard (the device, nothing, or a test's own mixer); sounds
  /// already playing carry on in the new output from where they are.
  void set_output(std::unique_ptr<AudioOutput> output);
  /// Scales everything heard (0.8 at first); the limiter keeps the sum within [-1, 1].
  void set_master_gain(float gain);
  [[nodiscard]] float master_gain() const { return master_gain_; }
  /// Players playing now, at most kMaxVoices.
  [[nodiscard]] int playing_count() const { return playing_; }

 private:
  friend class AudioPlayer;
  void play(AudioPlayer& player);
  void stop(AudioPlayer& player);

  // What the output must hear about a voice at the next hand-over.
  enum class Sync : std::uint8_t { None, Update, Start, Stop };
  struct Voice {
    AudioPlayer* player = nullptr;  // nullptr: free
    ClipPtr clip;
    double position = 0;  // seconds into the clip
    float volume = 0;
    bool loop = false;
    std::uint64_t serial = 0;  // start order, to steal the oldest
    Sync sync = Sync::None;
    // Neighbours in the age list of its kind (loops or not), oldest first; -1 at the ends.
    std::int16_t older = -1;
    std::int16_t newer = -1;
  };
  int take_voice();
  /// Frees a voice and drops its clip.
  void release(Voice& voice);
  /// Takes a voice from its player, to be given straight to another.
  void vacate(Voice& voice);
  void hand_over();
  // Age lists: a steal takes the first of a list, so it never scans the voices.
  void link_newest(int voice);
  void link_by_age(int voice);
  void unlink(int voice);
  [[nodiscard]] int index_of(const Voice& voice) const {
    return static_cast<int>(&voice - voices_.data());
  }

  World& world_;
  std::unique_ptr<AudioOutput> output_;
  std::array<Voice, kMaxVoices> voices_{};
  std::uint64_t free_voices_ = (std::uint64_t{1} << kMaxVoices) - 1;  // bit i: voice i is free
  std::array<int, 2> oldest_{-1, -1};  // of the age lists, indexed by loop
  std::array<int, 2> newest_{-1, -1};
  int playing_ = 0;
  std::uint64_t next_serial_ = 1;
  float master_gain_ = 0.8f;
  bool master_changed_ = true;
};

}  // namespace kilat
