#pragma once
// Tools that the game's sound recipes share beyond the engine's sound kit: band-pass filters,
// breakpoint envelopes, seamless loop joins, shouted syllables, the last step that makes a
// recipe's samples start and end on silence, and the arrangement of a piece of music.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace sounds {

using kilat::synth::Samples;

inline constexpr float kRate = static_cast<float>(kilat::AudioClip::kSampleRate);

/// Numbers from 0 to 1, the same on every machine for the same seed.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : state_(seed) {}
  /// The next number, from 0 up to (not including) 1.
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  /// A seed for a part drawn now (a spark's noise), different at every draw.
  [[nodiscard]] std::uint32_t seed() const { return state_; }

 private:
  std::uint32_t state_;
};

/// `samples` scaled so that the loudest reaches `peak`: the parts of a recipe are mixed at levels
/// that mean what they say.
[[nodiscard]] Samples at_peak(Samples samples, float peak);
/// `seconds` of white noise (or pink with `pink`), full scale, the same for the same seed.
[[nodiscard]] Samples noise(float seconds, std::uint32_t seed, bool pink = false);
/// A band-pass (two poles, unit gain at its centre) whose centre moves evenly in pitch from
/// `from_hz` to `to_hz` over the buffer; a higher `q` is narrower.
void bandpass(Samples& samples, float from_hz, float to_hz, float q);
/// Multiplies by the level through (seconds, level) points, linear between them; before the
/// first point the first level holds, after the last the last.
void shape(Samples& samples, std::initializer_list<std::pair<float, float>> points);
/// Multiplies by e^(-(t - from)/tau) after `from` seconds, and fades the last 4 ms out, so that
/// a short burst ends on silence.
void decay(Samples& samples, float from, float tau);
/// Soft clipping by tanh at `drive` (1 mild, 4 hard), loudest level kept: the overtones that it
/// adds let a low boom be heard on small speakers.
void saturate(Samples& samples, float drive);
/// A partial of a struck sound: its pitch, level and the seconds its level takes to fall to 1/e.
struct Partial {
  float hz;
  float level;
  float tau;
};
/// Sine partials struck together after a linear `attack`, each dying away on its own, the last
/// 4 ms faded out. Every partial starts at phase 0.
[[nodiscard]] Samples bell(float seconds, float attack, std::initializer_list<Partial> partials);
/// `harmonics` sine harmonics of `hz`, the k-th at level k^-tilt (1: a saw's), steady; exactly
/// periodic over any whole number of its cycles.
[[nodiscard]] Samples hum(float seconds, float hz, int harmonics, float tilt = 1);
/// Folds the last `overlap` seconds onto the start with an equal-power crossfade and drops
/// them, so that uncorrelated material (noise) repeats without a seam.
void close_loop(Samples& samples, float overlap);

/// A vowel by its first three formants, Hz.
struct Vowel {
  float f1;
  float f2;
  float f3;
};
inline constexpr Vowel kVowelA{800, 1200, 2600};
inline constexpr Vowel kVowelAe{700, 1700, 2600};
inline constexpr Vowel kVowelE{500, 1900, 2600};
inline constexpr Vowel kVowelI{300, 2300, 3000};
inline constexpr Vowel kVowelO{500, 850, 2500};
inline constexpr Vowel kVowelU{350, 700, 2400};

/// A shouted syllable: a breathy onset, then a voice whose pitch and vowel move through
/// (seconds, value) points, rough by `growl` (0 clean, 1 a beast's).
struct Shout {
  float length = 0.3f;
  float breath = 0.05f;  // seconds of "h" before the voice
  std::vector<std::pair<float, float>> pitch;
  std::vector<std::pair<float, Vowel>> vowels;
  float growl = 0;
  std::uint32_t seed = 1;
};
[[nodiscard]] Samples shout(const Shout& shout);

/// One small blast of `size` (1 is a grenade's): a thump under a burst of dark noise.
[[nodiscard]] Samples blast(float size, std::uint32_t seed);

/// A one-shot's last step: near-silent tail cut, `fade_in` seconds of fade in (0 for a recipe
/// whose own attack starts from silence) and 12 ms of fade out, loudest sample at `peak`.
[[nodiscard]] Samples one_shot(Samples samples, float peak = 0.85f, float fade_in = 0.0015f);
/// A looping effect's last step: loudest sample at `peak`; its end must already join its start.
[[nodiscard]] Samples loop(Samples samples, float peak = 0.8f);

/// A piece of music: `backing` played `times` in a row, with `lead` over the whole through an
/// echo of `delay_steps` steps, as one loop.
struct Score {
  kilat::synth::Song backing;
  int times = 1;
  kilat::synth::Track lead;
  int delay_steps = 1;
};
/// The score rendered, loudest sample near music's level (0.55). The backing is rendered once:
/// a seamless loop repeats seamlessly.
[[nodiscard]] Samples arrange(const Score& score);
/// The length of `arrange(score)` in samples, known without rendering it.
[[nodiscard]] std::size_t frames(const Score& score);

}  // namespace sounds
