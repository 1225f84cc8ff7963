/*
 * Makes sounds as float buffers that are rendered, shaped in place and at last wrapped in a clip.
 * A tone is an oscillator, whose phase runs on from sample to sample, times an envelope. A song is
 * parsed into steps; its notes are added to a buffer per track, which is filtered and summed into
 * the song, and song_clip scales the result. Looping buffers keep their length throughout: with
 * Edge::Loop, note tails, filter states and echoes wrap around, so the end still meets the start.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/os/log.h"

namespace kilat::synth {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTau = 6.283185307179586;

// xorshift32: the same seed gives the same noise on every machine.
class NoiseSource {
 public:
  // Xorshift never leaves a zero state, which would give one constant value for good, so a zero
  // seed is swapped for a fixed nonzero one.
  explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 and subtracting 1 maps them to [-1,
    // 1).
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Smooths the jump of a square or saw edge over one sample either side, which keeps high notes
// from aliasing into a whine.
double poly_blep(double t, double dt) {
  // Here t is the phase since an upward jump and dt the phase step per sample. The correction runs
  // from -1 at the jump back to 0 at t = dt, so a square's 1 becomes 0 right on its edge. With dt
  // at 0 neither branch is taken, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Oscillator {
 public:
  Oscillator(Wave wave, float duty, std::uint32_t seed)
      : wave_(wave), duty_(std::clamp(static_cast<double>(duty), 0.01, 0.99)), noise_(seed) {
    // Noise holds this first value until its phase first wraps; without the draw it would begin
    // with a stretch of silence.
    held_ = noise_.next();
  }

  float next(double frequency) {
    const double dt = std::max(frequency, 0.0) / kRate;
    const double p = phase_;
    double v = 0;
    switch (wave_) {
      case Wave::Sine:
        v = std::sin(kTau * p);
        break;
      case Wave::Square: {
        // Capped at half a cycle so that the windows before and after a jump cannot overlap at
        // very high frequencies.
        const double blep_dt = std::min(dt, 0.5);
        v = p < duty_ ? 1.0 : -1.0;
        v += poly_blep(p, blep_dt);
        // The falling edge sits at phase duty_, so the phase is shifted to count from there, and
        // the correction is subtracted because this jump goes down.
        v -= poly_blep(std::fmod(p + 1.0 - duty_, 1.0), blep_dt);
        // Without its offset, a narrow pulse still spans at most [-1, 1].
        const double offset = 2.0 * duty_ - 1.0;
        // Removes the mean and rescales. With a duty of 0.25 the offset is -0.5, so the levels
        // become 1 and -1/3, which average to zero over a cycle.
        v = (v - offset) / (1.0 + std::fabs(offset));
        break;
      }
      case Wave::Saw: {
        const double t = std::fmod(p + 0.5, 1.0);  // starts at 0, not at a jump
        // The saw falls from 1 to -1 where t wraps, a downward jump, hence the minus sign on the
        // correction.
        v = 2.0 * t - 1.0 - poly_blep(t, std::min(dt, 0.5));
        break;
      }
      case Wave::Triangle:
        // Three straight pieces through 0, 1, 0 and -1 at phases 0, 0.25, 0.5 and 0.75; it starts
        // at zero, so a note opens without a step.
        v = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
        break;
      case Wave::Noise:
        // Draws when this step completes a cycle. At or above the sample rate that is on every
        // sample, which makes plain white noise.
        if (p + dt >= 1.0) held_ = noise_.next();
        v = held_;
        break;
      case Wave::PinkNoise: {
        // Three leaky integrators spread over the octaves give a slope close to pink.
        const double white = noise_.next();
        pink_[0] = 0.99765 * pink_[0] + white * 0.0990460;
        pink_[1] = 0.96300 * pink_[1] + white * 0.2965164;
        pink_[2] = 0.57000 * pink_[2] + white * 1.0526913;
        v = (pink_[0] + pink_[1] + pink_[2] + white * 0.1848) * 0.25;
        break;
      }
    }
    phase_ += dt;
    // Floor rather than a single subtraction, since a step can exceed one cycle; the waveforms
    // above rely on a phase in [0, 1).
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
  }

 private:
  Wave wave_;
  double duty_;
  double phase_ = 0;
  NoiseSource noise_;
  float held_ = 0;
  double pink_[3] = {0, 0, 0};
};

float one_pole(float cutoff_hz) {
  // Keeps the coefficient within 0 to about 0.96, so the filters that use it stay stable. A cutoff
  // of 0 gives 0, a filter that never moves.
  const double hz = std::clamp(static_cast<double>(cutoff_hz), 0.0, kRate / 2);
  return static_cast<float>(1.0 - std::exp(-kTau * hz / kRate));
}

// The low-pass state at the start of a repeating buffer: the state after one pass from zero,
// plus the share of the start state that survives a pass, summed over every earlier pass.
float looped_state(const Samples& samples, float a) {
  // Solves start = y + survives * start. For samples 1, 0 and a = 0.5, y ends at 0.25 and a
  // quarter of the start survives, giving 1/3; a pass from 1/3 goes to 2/3 and back to 1/3.
  float y = 0;
  for (float x : samples) y += a * (x - y);
  const double survives =
      std::pow(1.0 - static_cast<double>(a), static_cast<double>(samples.size()));
  // With a at 0 the whole start state survives, and the division would be by zero.
  return survives < 1.0 ? static_cast<float>(y / (1.0 - survives)) : 0.0f;
}

}  // namespace

std::size_t frames(float seconds) {
  return seconds > 0 ? static_cast<std::size_t>(std::llround(seconds * kRate)) : 0;
}

Samples silence(float seconds) {
  return Samples(frames(seconds), 0.0f);
}

// Piecewise linear. Zero attack or decay skips its stage before the division. A note let go early
// falls from where it was: with an attack of 0.1 s, one held 0.05 s releases from 0.5, not from
// the sustain level. A hold of zero gives silence, even with a release.
float Envelope::level(float t, float held) const {
  auto before_release = [this](float u) {
    if (u < attack) return u / attack;
    u -= std::max(attack, 0.0f);
    if (u < decay) return 1.0f + (sustain - 1.0f) * (u / decay);
    return sustain;
  };
  if (t < 0) return 0;
  if (t < held) return before_release(t);
  const float from = held > 0 ? before_release(held) : 0.0f;
  const float since = t - held;
  // Also catches a release of zero, before it is used as a divisor.
  if (since >= release) return 0;
  return from * (1.0f - since / release);
}

Samples render(const Tone& tone) {
  Samples out;
  add_tone(tone, out, 0, Edge::Open);
  return out;
}

// Samples are added, never overwritten, so tones can overlap. In a loop the buffer must already
// have its final length; a tone longer than the loop goes around again and piles onto itself.
void add_tone(const Tone& tone, Samples& out, std::size_t at, Edge edge) {
  const float held = std::max(tone.length, 0.0f);
  const std::size_t count = frames(held + std::max(tone.envelope.release, 0.0f));
  if (edge == Edge::Open) {
    out.resize(std::max(out.size(), at + count), 0.0f);
  } else if (out.empty()) {
    // A loop without frames has nowhere to wrap to, and the modulo below would divide by zero.
    return;
  }
  Oscillator oscillator(tone.wave, tone.duty, tone.seed);
  const double start = tone.frequency;
  const double end = tone.frequency_end > 0 ? tone.frequency_end : start;
  // The glide works on the ratio of the two pitches, so a start of zero or less cannot glide and
  // stays put.
  const bool gliding = end != start && start > 0;
  const double octaves = gliding ? std::log2(end / start) : 0.0;
  const double glide_frames = tone.glide > 0 ? tone.glide * kRate : static_cast<double>(count);
  const bool vibrato = tone.vibrato_depth != 0 && tone.vibrato_rate > 0;
  std::size_t index = edge == Edge::Loop ? at % out.size() : at;
  for (std::size_t k = 0; k < count; ++k) {
    const double t = static_cast<double>(k) / kRate;
    double frequency = start;
    // Equal times cover equal intervals: halfway from 440 to 880 Hz is about 622 Hz, not 660.
    // After the glide's frames the min holds the end pitch.
    if (gliding)
      frequency *= std::exp2(octaves * std::min(static_cast<double>(k) / glide_frames, 1.0));
    if (vibrato)
      frequency *= std::exp2(tone.vibrato_depth / 12.0 * std::sin(kTau * tone.vibrato_rate * t));
    out[index] +=
        oscillator.next(frequency) * tone.envelope.level(static_cast<float>(t), held) * tone.volume;
    if (++index == out.size()) index = 0;  // reached only in a loop
  }
}

// ---------------------------------------------------------------- effects

void lowpass(Samples& samples, float cutoff_hz, Edge edge) {
  if (samples.empty()) return;
  const float a = one_pole(cutoff_hz);
  // Starting a loop from its settled state makes the filtered end run into the filtered start;
  // starting from zero would leave a click at the seam.
  float y = edge == Edge::Loop ? looped_state(samples, a) : 0.0f;
  for (float& x : samples) {
    y += a * (x - y);
    x = y;
  }
}

void lowpass_sweep(Samples& samples, float from_hz, float to_hz) {
  // The sweep takes a logarithm of the ratio, so both cutoffs must be positive; otherwise the
  // samples stay as they are.
  if (samples.empty() || from_hz <= 0 || to_hz <= 0) return;
  const double octaves = std::log2(static_cast<double>(to_hz) / from_hz);
  // Counting to size - 1 puts the last sample exactly at to_hz; the minimum of 1 avoids dividing
  // by zero for a single sample.
  const double last = static_cast<double>(std::max<std::size_t>(samples.size() - 1, 1));
  float y = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double hz = from_hz * std::exp2(octaves * static_cast<double>(i) / last);
    y += one_pole(static_cast<float>(hz)) * (samples[i] - y);
    samples[i] = y;
  }
}

void highpass(Samples& samples, float cutoff_hz, Edge edge) {
  if (samples.empty()) return;
  const float a = one_pole(cutoff_hz);
  float low = edge == Edge::Loop ? looped_state(samples, a) : 0.0f;
  for (float& x : samples) {
    // Follows the low part of the signal as lowpass does, then takes it away, leaving the highs.
    low += a * (x - low);
    x -= low;
  }
}

void bitcrush(Samples& samples, int bits, int hold) {
  // One bit goes to the sign: 8 bits give 128 levels each side of zero, and 1 bit leaves just -1,
  // 0 and 1.
  const float levels = std::exp2(static_cast<float>(std::clamp(bits, 1, 24) - 1));
  const auto every = static_cast<std::size_t>(std::max(hold, 1));
  float held = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % every == 0) held = std::round(samples[i] * levels) / levels;
    samples[i] = held;
  }
}

void echo(Samples& samples, float delay_seconds, float feedback, float wet, Edge edge) {
  if (samples.empty()) return;
  const std::size_t delay = std::max<std::size_t>(frames(delay_seconds), 1);
  // Feedback must stay below 1 or the echoes would never die down.
  const float fb = std::clamp(feedback, 0.0f, 0.99f);
  // Echoes until they are 60 dB down.
  const auto generations = static_cast<std::size_t>(
      fb > 0 ? std::min(std::ceil(std::log(1e-3) / std::log(static_cast<double>(fb))), 64.0) : 1.0);
  if (edge == Edge::Open) {
    const std::size_t dry = samples.size();
    // Room for the whole tail: at a feedback of 0.5 that is 10 delays, as 0.5^10 is just under
    // 0.001. The cap of 64 bounds the growth when feedback is close to 1.
    samples.resize(dry + delay * generations, 0.0f);
    Samples arriving(samples.size(), 0.0f);  // what the delay line gives back at each frame
    // Must run forwards, since arriving[from] has to be complete before it is fed back. The
    // samples are still dry here; wet is mixed in afterwards so that it scales the echoes without
    // entering the feedback.
    for (std::size_t i = delay; i < samples.size(); ++i) {
      const std::size_t from = i - delay;
      arriving[i] = (from < dry ? samples[from] : 0.0f) + fb * arriving[from];
    }
    for (std::size_t i = dry > delay ? delay : dry; i < samples.size(); ++i)
      samples[i] += wet * arriving[i];
    return;
  }
  // Around the loop: each pass feeds the next, until the echoes of the first pass have faded.
  const std::size_t n = samples.size();
  // Steps back by the delay without going below zero in unsigned arithmetic: with n = 10 and a
  // delay of 13, back is 7, so frame 2 reads frame 9.
  const std::size_t back = n - delay % n;
  // Enough passes to cover all generations of the delay, rounded up, plus one.
  const std::size_t passes = 1 + (generations * delay + n - 1) / n;
  Samples arriving(n, 0.0f);
  for (std::size_t pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t from = (i + back) % n;
      arriving[i] = samples[from] + fb * arriving[from];
    }
  for (std::size_t i = 0; i < n; ++i) samples[i] += wet * arriving[i];
}

void gain(Samples& samples, float factor) {
  for (float& x : samples) x *= factor;
}

void normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (float x : samples) loudest = std::max(loudest, std::fabs(x));
  // Silence is skipped, as there is no peak to divide by.
  if (loudest > 0) gain(samples, peak / loudest);
}

// ---------------------------------------------------------------- mixing

void mix_into(Samples& target, std::span<const float> source, float level, float at_seconds) {
  const std::size_t at = frames(at_seconds);
  // Growing may move target's storage, so source must not be a view into target.
  if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * level;
}

Samples concat(std::initializer_list<std::span<const float>> parts) {
  Samples out;
  std::size_t total = 0;
  for (std::span<const float> part : parts) total += part.size();
  out.reserve(total);
  for (std::span<const float> part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// ---------------------------------------------------------------- music

std::optional<float> note_frequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  // Setting this bit folds capitals to lower case, so "a4" and "A4" are the same note.
  const char letter = static_cast<char>(name[0] | 0x20);
  if (letter < 'a' || letter > 'g') return std::nullopt;
  int semitone = kSemitones[letter - 'a'];
  std::size_t next = 1;
  if (name.size() == 3) {
    if (name[1] == '#') {
      ++semitone;
    } else if (name[1] == 'b') {
      --semitone;
    } else {
      return std::nullopt;
    }
    next = 2;
  }
  const char octave = name[next];
  if (octave < '0' || octave > '9') return std::nullopt;
  // MIDI numbering: A4 is (4 + 1) * 12 + 9 = 69, which gives 440 Hz. Accidentals may cross the
  // octave: Cb4 has semitone -1 and comes out as 59, the same as B3.
  const int midi = (octave - '0' + 1) * 12 + semitone;
  return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

std::string repeat(std::string_view pattern, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    // The space keeps the last step of one copy from fusing with the first of the next.
    if (i > 0) out += ' ';
    out += pattern;
  }
  return out;
}

namespace {

// A pattern step: a note's pitch, a hold ("-"), or a rest.
struct Step {
  enum Kind { Note, Hold, Rest } kind = Rest;
  float frequency = 0;
};

std::vector<Step> parse_steps(const std::string& notes, std::size_t track) {
  std::vector<Step> steps;
  std::size_t pos = 0;
  while (pos < notes.size()) {
    const std::size_t begin = notes.find_first_not_of(" \t\n", pos);
    if (begin == std::string::npos) break;
    const std::size_t end = std::min(notes.find_first_of(" \t\n", begin), notes.size());
    const std::string_view token(notes.data() + begin, end - begin);
    pos = end;
    // Bar marks add no step, so they do not shift the timing.
    if (token == "|") continue;
    if (token == "-") {
      steps.push_back({Step::Hold, 0});
    } else if (token == ".") {
      steps.push_back({Step::Rest, 0});
    } else if (const std::optional<float> hz = note_frequency(token)) {
      steps.push_back({Step::Note, *hz});
    } else {
      log_line("synth: unknown note \"" + std::string(token) + "\" in track " +
               std::to_string(track) + " rests");
      // Still takes up its step, so the notes after it stay in time with the other tracks.
      steps.push_back({Step::Rest, 0});
    }
  }
  return steps;
}

}  // namespace

namespace {

double step_seconds_of(const Song& song) {
  // A tempo of 120 with 4 steps per beat gives 60 / 480 = 0.125 s. The lower limits keep the
  // divisor positive.
  return 60.0 / (std::max(static_cast<double>(song.tempo), 1.0) * std::max(song.steps_per_beat, 1));
}

std::size_t frames_of(const Song& song, std::size_t steps) {
  const double step_frames = step_seconds_of(song) * kRate;
  // Rounds the total once; rounding a single step and multiplying would drift over a long song.
  return static_cast<std::size_t>(std::llround(static_cast<double>(steps) * step_frames));
}

}  // namespace

// Has to choose the step count just as render does, or the length promised here would differ from
// the buffer made there.
std::size_t frames(const Song& song) {
  if (song.steps > 0) return frames_of(song, static_cast<std::size_t>(song.steps));
  std::size_t longest = 0;
  for (std::size_t t = 0; t < song.tracks.size(); ++t)
    longest = std::max(longest, parse_steps(song.tracks[t].notes, t).size());
  return frames_of(song, longest);
}

Samples render(const Song& song) {
  std::vector<std::vector<Step>> patterns;
  std::size_t longest = 0;
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    patterns.push_back(parse_steps(song.tracks[t].notes, t));
    longest = std::max(longest, patterns.back().size());
  }
  const std::size_t steps = song.steps > 0 ? static_cast<std::size_t>(song.steps) : longest;
  const double step_seconds = step_seconds_of(song);
  const double step_frames = step_seconds * kRate;
  Samples out(frames_of(song, steps), 0.0f);
  if (out.empty()) return out;
  Samples part;
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    const Instrument& instrument = track.instrument;
    const std::vector<Step>& pattern = patterns[t];
    if (pattern.empty()) continue;
    // Each track gets a cleared buffer of its own, so its filters do not touch the tracks already
    // summed.
    part.assign(out.size(), 0.0f);
    // Zero means no note has played yet, so the first note starts on its own pitch instead of
    // gliding.
    float previous = 0;
    std::uint32_t count = 0;
    auto play = [&](std::size_t first, std::size_t length, float frequency) {
      Tone tone;
      tone.wave = instrument.wave;
      tone.duty = instrument.duty;
      tone.envelope = instrument.envelope;
      tone.volume = instrument.volume;
      tone.vibrato_rate = instrument.vibrato_rate;
      tone.vibrato_depth = instrument.vibrato_depth;
      tone.length = static_cast<float>(static_cast<double>(length) * step_seconds) *
                    std::clamp(instrument.gate, 0.0f, 1.0f);
      // A different seed per note keeps repeated noise hits from sounding identical, while a rerun
      // still gives the same song. Unsigned overflow simply wraps.
      tone.seed = instrument.seed + 0x9E3779B9u * count++;
      tone.frequency = frequency;
      // Glide takes precedence over sweep. A sweep leaves tone.glide at 0, so it spreads over the
      // whole note, release included: 0.25 takes 200 Hz down to 50.
      if (instrument.glide > 0 && previous > 0) {
        tone.frequency = previous;
        tone.frequency_end = frequency;
        tone.glide = instrument.glide;
      } else if (instrument.sweep != 1 && instrument.sweep > 0) {
        tone.frequency_end = frequency * instrument.sweep;
      }
      previous = frequency;
      const auto at =
          static_cast<std::size_t>(std::llround(static_cast<double>(first) * step_frames));
      // A release that runs past the last frame lands at the start of the part, where the next
      // time around would hear it.
      add_tone(tone, part, at, Edge::Loop);
    };
    // The note sounding: its first step, its steps so far and its pitch.
    std::size_t first = 0;
    std::size_t length = 0;
    float frequency = 0;
    // A note is played once the next note or rest shows how long it lasted. "C4 - . E4" plays C4
    // from step 0 for 2 steps on reaching the rest, and E4 from step 3 for 1 step after the loop.
    for (std::size_t s = 0; s < steps; ++s) {
      const Step& step = pattern[s % pattern.size()];
      if (step.kind == Step::Hold) {
        // A hold with nothing sounding, after a rest or at the very start, counts as silence.
        if (length > 0) ++length;
        continue;
      }
      if (length > 0) play(first, length, frequency);
      length = 0;
      if (step.kind == Step::Note) {
        first = s;
        length = 1;
        frequency = step.frequency;
      }
    }
    // No later step ends the last note, so it is played here.
    if (length > 0) play(first, length, frequency);
    if (track.lowpass_hz > 0) lowpass(part, track.lowpass_hz, Edge::Loop);
    if (track.highpass_hz > 0) highpass(part, track.highpass_hz, Edge::Loop);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += part[i];
  }
  return out;
}

ClipPtr song_clip(std::string name, const Song& song, float peak) {
  Samples samples = render(song);
  // Scaled after the tracks are summed, since together they can go well past full scale; the
  // balance between them is kept.
  normalize(samples, peak);
  return make_clip(std::move(name), std::move(samples));
}

}  // namespace kilat::synth
