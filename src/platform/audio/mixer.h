#pragma once
// The mixer and where its sound goes. The Mixer sums a fixed bank of voices into the device's
// buffer on the audio thread; an AudioOutput hands it to the main thread under a lock: the
// backend's sound device, or no output at all in headless runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/audio_clip.h"

namespace kilat {

class Mixer {
 public:
  static constexpr int kVoices = 48;
  /// A voice cut off by a restart or a stop fades out over this many frames (5 ms), not a click.
  static constexpr int kFadeFrames = 220;

  /// Starts `clip` on `voice` at frame `offset`; whatever the voice was playing fades out.
  void start(int voice, ClipPtr clip, float volume, bool loop, std::size_t offset = 0);
  /// Changes a voice's volume (smoothed over a few milliseconds) and its loop flag.
  void update(int voice, float volume, bool loop);
  /// Fades a voice out; harmless on a silent one.
  void stop(int voice);
  /// Scales the sum of the voices before the limiter.
  void set_master_gain(float gain);
  /// Overwrites `out` (interleaved frames of `channels` samples) with the voices' sum, held
  /// within [-1, 1] by the limiter. Runs on the audio thread: it neither allocates nor frees.
  void mix(std::span<float> out, int channels);

 private:
  struct Voice {
    ClipPtr clip;  // replaced only by the main thread, so the audio thread never frees a clip
    std::size_t position = 0;
    float gain = 0;    // heard now
    float target = 0;  // the volume asked for
    int fade = 0;      // frames left of a fade-out
    bool loop = false;
    bool sounding = false;
    bool fading = false;
  };
  static constexpr int kTails = 16;
  static constexpr int kChunk = 512;

  void fade_out(Voice& voice);
  static void render(Voice& voice, float* mono, int frames);
  float limit(float sample);

  std::array<Voice, kVoices> voices_{};
  std::array<Voice, kTails> tails_{};  // voices fading out after a cut
  std::array<float, kChunk> mono_{};
  float master_gain_ = 1;
  float limiter_gain_ = 1;
};

/// Where the voices are heard. AudioSystem locks it once a frame to hand over its changes.
class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  virtual ~AudioOutput() = default;
  /// The mixer, with the audio thread held off until unlock(); nullptr when nothing is heard.
  [[nodiscard]] virtual Mixer* lock() = 0;
  /// Lets the audio thread mix again; call once after each lock() that gave a mixer.
  virtual void unlock() = 0;
};

/// No sound device (headless runs, tests): nothing is mixed.
class NullAudioOutput final : public AudioOutput {
 public:
  Mixer* lock() override { return nullptr; }
  void unlock() override {}
};

}  // namespace kilat
