#pragma once
// A small kit for making the game's sounds and music in code: oscillators shaped by envelopes,
// filters and effects over sample buffers, and a step sequencer that renders a loop. Everything
// is deterministic (the noise has its own seed) and runs at AudioClip::kSampleRate.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace kilat::synth {

using Samples = std::vector<float>;

/// Frames in `seconds` of sound (rounded to the nearest frame).
[[nodiscard]] std::size_t frames(float seconds);
/// `seconds` of silence.
[[nodiscard]] Samples silence(float seconds);

enum class Wave {
  Sine,
  Square,  // with a duty cycle; free of offset, so narrow pulses do not push the mix aside
  Saw,
  Triangle,
  Noise,     // white; the frequency is how often a new value is drawn (a lower one buzzes)
  PinkNoise  // softer, deeper noise; the frequency does not matter
};

/// Attack, decay and release in seconds; sustain is the level held between decay and release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
  /// The level `t` seconds into a note released after `held` seconds; the release starts from
  /// whatever level the note had reached.
  [[nodiscard]] float level(float t, float held) const;
};

/// One synthesized sound: an oscillator, its pitch movement and its envelope.
struct Tone {
  Wave wave = Wave::Square;
  /// Hz at the start.
  float frequency = 440;
  /// The pitch glides (evenly in pitch) to this one; 0 keeps it.
  float frequency_end = 0;
  /// Seconds the glide takes; 0 spreads it over the whole sound, release included.
  float glide = 0;
  /// Square only: the high part of each cycle, 0 to 1.
  float duty = 0.5f;
  float vibrato_rate = 0;   // Hz
  float vibrato_depth = 0;  // semitones either way
  /// Seconds held before the release begins.
  float length = 0.2f;
  Envelope envelope;
  float volume = 1;
  std::uint32_t seed = 1;  // noise
};

/// How a buffer's ends behave under filters, echoes and note tails.
enum class Edge {
  Open,  // silence before the start; what rings past the end lengthens the buffer
  Loop   // the buffer repeats: states, echoes and tails wrap around to its start
};

/// The tone alone: its length plus its release.
[[nodiscard]] Samples render(const Tone& tone);
/// Adds the tone into `out` from frame `at`; past the end it lengthens `out` (Open) or wraps
/// around to the start (Loop).
void add_tone(const Tone& tone, Samples& out, std::size_t at, Edge edge = Edge::Open);

// ---- effects, in place

/// One-pole low-pass at `cutoff_hz`.
void lowpass(Samples& samples, float cutoff_hz, Edge edge = Edge::Open);
/// One-pole low-pass whose cutoff moves (evenly in pitch) from `from_hz` to `to_hz`.
void lowpass_sweep(Samples& samples, float from_hz, float to_hz);
/// One-pole high-pass at `cutoff_hz`.
void highpass(Samples& samples, float cutoff_hz, Edge edge = Edge::Open);
/// Keeps `bits` of resolution and each `hold`-th sample (held in between), for a rougher sound.
void bitcrush(Samples& samples, int bits, int hold = 1);
/// Echoes every `delay_seconds`, each `feedback` times the one before, mixed in at `wet`. Open
/// lengthens the buffer until the echoes have died away.
void echo(Samples& samples, float delay_seconds, float feedback, float wet, Edge edge = Edge::Open);
/// Multiplies every sample.
void gain(Samples& samples, float factor);
/// Scales so that the loudest sample reaches `peak`; silence stays silent.
void normalize(Samples& samples, float peak = 0.9f);

// ---- mixing

/// Adds `source` times `level` into `target` from `at_seconds`, lengthening `target` as needed.
void mix_into(Samples& target, std::span<const float> source, float level = 1,
              float at_seconds = 0);
/// The sounds one after the other.
[[nodiscard]] Samples concat(std::initializer_list<std::span<const float>> parts);

// ---- music

/// Hz of a note name: a letter A to G, an optional # or b, an octave 0 to 9 ("A4" is 440 Hz,
/// "A#3", "Eb5"); nothing for anything else.
[[nodiscard]] std::optional<float> note_frequency(std::string_view name);

/// How a track sounds.
struct Instrument {
  Wave wave = Wave::Square;
  float duty = 0.5f;
  Envelope envelope;
  float volume = 0.3f;
  float vibrato_rate = 0;
  float vibrato_depth = 0;
  /// Seconds each note takes to slide from the previous note's pitch; 0 jumps.
  float glide = 0;
  /// Pitch ratio reached over each note (0.25: two octaves down, for drums); 1 stays.
  float sweep = 1;
  /// Part of a note's steps that it is held before the release (below 1: detached notes).
  float gate = 1;
  std::uint32_t seed = 1;
};

/// One voice of a song. `notes` is a pattern of steps separated by spaces: a note name starts a
/// note, "-" holds the one sounding for another step, "." rests; "|" marks bars and is skipped.
/// The pattern cycles to fill the song.
struct Track {
  Instrument instrument;
  std::string notes;
  float lowpass_hz = 0;   // 0: none
  float highpass_hz = 0;  // 0: none
};

struct Song {
  float tempo = 120;  // beats per minute
  int steps_per_beat = 4;
  /// The song's length in steps; 0 takes the longest track's pattern.
  int steps = 0;
  std::vector<Track> tracks;
};

/// `pattern` written `times` times in a row.
[[nodiscard]] std::string repeat(std::string_view pattern, int times);
/// The length of the song's render in samples, known without rendering it.
[[nodiscard]] std::size_t frames(const Song& song);
/// The song as one seamless loop: the tails of its last notes wrap around to its start, so the
/// end joins the start without a click. An unknown note name is logged and rests.
[[nodiscard]] Samples render(const Song& song);
/// The song rendered, normalised to `peak`, as a clip to play looping.
[[nodiscard]] ClipPtr song_clip(std::string name, const Song& song, float peak = 0.8f);

}  // namespace kilat::synth
