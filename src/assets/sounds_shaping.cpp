/*
 * Builds mono sample buffers from noise, sine partials and a voice model, and reshapes them in
 * memory. A recipe usually generates a layer, filters it, gives it an envelope, sets its level,
 * mixes it with others and ends with one finishing step for a single hit or for a loop. Levels are
 * set after filters and envelopes, because both change how loud a layer is. Nothing is kept
 * between calls: noise depends on the seed passed in, so equal arguments repeat the same sound.
 */
#include "assets/sounds_shaping.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace sounds {

namespace {

constexpr double kPi = std::numbers::pi;

// The value at `t` through (time, value) points, linear between them.
template <typename Value, typename Points>
Value through(const Points& points, float t, Value (*mix)(const Value&, const Value&, float)) {
  // Reads the first point unconditionally, so callers must rule out an empty list, as shape and
  // shout do. Points must be in ascending time.
  if (t <= points.begin()->first) return points.begin()->second;
  auto previous = points.begin();
  for (auto it = std::next(points.begin()); it != points.end(); ++it) {
    // With points (0, 0), (0.15, 1), (0.5, 0) and t = 0.325, the last span is 0.35, the mix is 0.5
    // and the result 0.5. Two later points at the same time make a jump to the second one's value.
    if (t < it->first) {
      const float span = it->first - previous->first;
      return mix(previous->second, it->second, span > 0 ? (t - previous->first) / span : 1.0f);
    }
    previous = it;
  }
  return previous->second;
}

float mix_float(const float& a, const float& b, float u) {
  return a + (b - a) * u;
}

Vowel mix_vowel(const Vowel& a, const Vowel& b, float u) {
  return {mix_float(a.f1, b.f1, u), mix_float(a.f2, b.f2, u), mix_float(a.f3, b.f3, u)};
}

// A Lorentzian resonance: 1 at `centre`, one half at `width`/2 away.
float resonance(float hz, float centre, float width) {
  // Distance from the centre in half-widths: a full width away x is 2 and the result one fifth.
  const float x = (hz - centre) / (0.5f * width);
  return 1.0f / (1.0f + x * x);
}

void fade_last(Samples& samples, float seconds) {
  // The clamp keeps the index inside short buffers. When n is 0 the loop does not run, so nothing
  // is divided by zero.
  const std::size_t n = std::min(kilat::synth::frames(seconds), samples.size());
  for (std::size_t i = 0; i < n; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

float smoothstep(float u) {
  // The clamp lets callers pass times before the start or past the end of a ramp; shout relies on
  // this for its fades.
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

}  // namespace

Samples at_peak(Samples samples, float peak) {
  kilat::synth::normalize(samples, peak);
  return samples;
}

Samples noise(float seconds, std::uint32_t seed, bool pink) {
  kilat::synth::Tone tone;
  tone.wave = pink ? kilat::synth::Wave::PinkNoise : kilat::synth::Wave::Noise;
  tone.frequency = kRate;  // a new value every sample
  tone.length = seconds;
  // A flat envelope leaves the noise at full level from the first sample, for callers to shape.
  // shout reads one noise sample per output frame, so the result must not be shorter than the
  // requested time.
  tone.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
  tone.seed = seed;
  return kilat::synth::render(tone);
}

void bandpass(Samples& samples, float from_hz, float to_hz, float q) {
  if (samples.empty()) return;
  // The sweep is linear in octaves, so both frequencies must be above 0. From 1000 to 6000 Hz it
  // is about 2.58 octaves; equal frequencies give 0 and a fixed centre.
  const double octaves = std::log2(static_cast<double>(to_hz) / from_hz);
  // At least 1, so that a buffer of one sample does not divide by zero.
  const double last = static_cast<double>(std::max<std::size_t>(samples.size() - 1, 1));
  double b0 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The coefficients follow the sweep every 16 samples, far below what the ear hears as steps.
    if (i % 16 == 0) {
      const double hz = std::min(from_hz * std::exp2(octaves * static_cast<double>(i) / last),
                                 0.45 * static_cast<double>(kRate));
      const double w = 2 * kPi * hz / kRate;
      const double alpha = std::sin(w) / (2 * q);
      const double a0 = 1 + alpha;
      b0 = alpha / a0;
      a1 = -2 * std::cos(w) / a0;
      a2 = (1 - alpha) / a0;
    }
    const double x = samples[i];
    // The middle input coefficient of this filter is 0 and the last is -b0, so x1 is kept only to
    // become x2. The history carries over when the coefficients change, which lets the sweep run
    // on without restarting the filter.
    const double y = b0 * (x - x2) - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    samples[i] = static_cast<float>(y);
  }
}

void shape(Samples& samples, std::initializer_list<std::pair<float, float>> points) {
  // No points means no change; through could not read a first point.
  if (points.size() == 0) return;
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] *= through(points, static_cast<float>(i) / kRate, mix_float);
}

void decay(Samples& samples, float from, float tau) {
  // A negative start would not convert to an unsigned index. A start past the end leaves only the
  // closing fade.
  const auto start = static_cast<std::size_t>(std::max(from, 0.0f) * kRate);
  // The factor for one sample, multiplied up in the loop instead of calling exp each time. With
  // tau 0.04 the level is 0.37 after 0.04 s and 0.05 after 0.12 s.
  const double step = std::exp(-1.0 / (static_cast<double>(tau) * kRate));
  double level = 1;
  for (std::size_t i = start; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(samples[i] * level);
    level *= step;
  }
  fade_last(samples, 0.004f);
}

void saturate(Samples& samples, float drive) {
  float loudest = 0;
  for (float x : samples) loudest = std::max(loudest, std::fabs(x));
  // Silence would divide by a loudest of 0, and a drive of 0 by tanh(0).
  if (loudest == 0 || drive <= 0) return;
  // This scale maps the loudest sample back to itself while quieter ones rise: at drive 2 and
  // loudest 1, a sample of 0.5 becomes about 0.79.
  const float scale = loudest / std::tanh(drive);
  for (float& x : samples) x = scale * std::tanh(drive * x / loudest);
}

Samples bell(float seconds, float attack, std::initializer_list<Partial> partials) {
  Samples out(kilat::synth::frames(seconds), 0.0f);
  for (const Partial& p : partials) {
    const double fall = std::exp(-1.0 / (static_cast<double>(p.tau) * kRate));
    double level = p.level;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double rise = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
      out[i] += static_cast<float>(level * rise * std::sin(2 * kPi * p.hz * t));
      // The fall waits for the attack to end, so each partial reaches its full level before it
      // starts to die away.
      if (t >= attack) level *= fall;
    }
  }
  fade_last(out, 0.004f);
  return out;
}

Samples hum(float seconds, float hz, int harmonics, float tilt) {
  Samples out(kilat::synth::frames(seconds), 0.0f);
  for (int k = 1; k <= harmonics; ++k) {
    const double f = static_cast<double>(hz) * k;
    // Harmonics only rise, so the first one too near half the sample rate ends the loop; higher
    // ones would fold back as false pitches.
    if (f >= 0.45 * static_cast<double>(kRate)) break;
    const double level = std::pow(static_cast<double>(k), -static_cast<double>(tilt));
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] += static_cast<float>(level * std::sin(2 * kPi * f * static_cast<double>(i) / kRate));
  }
  return out;
}

void close_loop(Samples& samples, float overlap) {
  // At most half the buffer, so that the folded tail never overlaps the start it is mixed into.
  const std::size_t x = std::min(kilat::synth::frames(overlap), samples.size() / 2);
  const std::size_t n = samples.size() - x;
  for (std::size_t i = 0; i < x; ++i) {
    // The squares of sine and cosine add to 1, which keeps the power even. At i = 0 the result is
    // samples[n], the natural successor of samples[n - 1], the new last sample.
    const double u = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(x);
    samples[i] = static_cast<float>(samples[i] * std::sin(u) + samples[n + i] * std::cos(u));
  }
  samples.resize(n);
}

Samples shout(const Shout& s) {
  const std::size_t n = kilat::synth::frames(s.length);
  Samples out(n, 0.0f);
  // Without pitch or vowel points the result is silence of the full length.
  if (n == 0 || s.pitch.empty() || s.vowels.empty()) return out;
  const std::vector<std::pair<float, float>>& pitch = s.pitch;
  const std::vector<std::pair<float, Vowel>>& vowels = s.vowels;

  // The voice: harmonics of the pitch, each weighted by how near it lies to the formants, so the
  // vowel stays clean at any pitch without filters ringing. The weights follow every 32 samples.
  constexpr int kMaxHarmonics = 64;
  constexpr float kTop = 5500;  // Hz; a shout has little above
  float weight[kMaxHarmonics + 1] = {};
  float sub_weight[kMaxHarmonics + 1] = {};
  double phase = 0;
  // A seed derived from the shout's own, so that the throb does not follow the breath noise made
  // from s.seed below.
  kilat::synth::Samples wobble = noise(s.length, s.seed * 7919u + 3u);
  kilat::synth::lowpass(wobble, 40);  // the growl's slow, irregular throb
  const float voice_on = s.breath;
  // The voice starts to fade after 55% of its time: for length 0.3 and breath 0.05, at 0.1875 s.
  // Breath must be shorter than length, since the remaining time is a divisor.
  const float fall_from = voice_on + 0.55f * (s.length - voice_on);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A shouted pitch trembles a little.
    const float f0 = through(pitch, t, mix_float) *
                     (1.0f + 0.008f * std::sin(2 * static_cast<float>(kPi) * 5.5f * t) +
                      0.25f * s.growl * wobble[i]);
    if (i % 32 == 0) {
      const Vowel v = through(vowels, t, mix_vowel);
      const float widen = 1.0f + s.growl;
      for (int k = 1; k <= kMaxHarmonics; ++k) {
        const float sub_hz = (static_cast<float>(k) - 0.5f) * f0;
        auto formants = [&](float hz) {
          if (hz > kTop) return 0.0f;
          // The 0.02 floor keeps harmonics between formants faintly present, and keeps every
          // weight below kTop above 0, so that a zero can mark the end of the series.
          return 0.02f + resonance(hz, v.f1, 110 * widen) +
                 0.7f * resonance(hz, v.f2, 140 * widen) + 0.3f * resonance(hz, v.f3, 220 * widen);
        };
        const float tilt = 1.0f / std::sqrt(static_cast<float>(k));
        weight[k] = tilt * formants(static_cast<float>(k) * f0);
        sub_weight[k] = 0.5f * s.growl * tilt * formants(sub_hz);
      }
    }
    // Adding up phase sample by sample keeps the wave continuous while the pitch moves.
    phase += 2 * kPi * f0 / kRate;
    if (phase > 4 * kPi) phase -= 4 * kPi;  // 4π keeps the half-pitch harmonics continuous
    // Powers of e^(iφ/2): the odd ones give the half-pitch harmonics, the even ones the others.
    const std::complex<double> half = std::polar(1.0, 0.5 * phase);
    // Each multiplication adds half the phase, so one sine and cosine per sample serve the whole
    // series. The imaginary part is the sine wanted.
    std::complex<double> power = half;
    float v = 0;
    for (int k = 1; k <= kMaxHarmonics; ++k) {
      if (weight[k] == 0 && sub_weight[k] == 0) break;  // every later one lies above kTop too
      v += sub_weight[k] * static_cast<float>(power.imag());
      power *= half;
      v += weight[k] * static_cast<float>(power.imag());
      power *= half;
    }
    // A 20 ms rise, the closing fall, and the throb, which at growl 1 swings the level between 0.4
    // and 1.6.
    const float level = smoothstep((t - voice_on) / 0.02f) *
                        (1.0f - smoothstep((t - fall_from) / (s.length - fall_from))) *
                        (1.0f + s.growl * 0.6f * std::clamp(wobble[i] * 6.0f, -1.0f, 1.0f));
    out[i] = v * level;
  }

  // The breath: noise through the upper formants of the first vowel, strongest before the voice
  // and lingering under it.
  Samples breath = noise(s.length, s.seed);
  Samples upper = breath;
  const Vowel first = vowels.front().second;
  bandpass(breath, first.f2, first.f2, 2.0f);
  bandpass(upper, first.f3, first.f3, 2.5f);
  float loudest_voice = 0;
  // The breath is scaled by the voice's peak, so their balance holds however many harmonics add
  // up.
  for (float x : out) loudest_voice = std::max(loudest_voice, std::fabs(x));
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Rises within 8 ms, then drops to a fifth during the 40 ms after the voice enters.
    const float onset =
        s.breath > 0 ? smoothstep(t / 0.008f) * (1.0f - 0.8f * smoothstep((t - voice_on) / 0.04f))
                     : 0.0f;
    const float under = 0.2f * (1.0f - smoothstep((t - fall_from) / (s.length - fall_from)));
    out[i] += loudest_voice * 1.6f * (breath[i] + 0.6f * upper[i]) * std::max(onset, under);
  }
  return out;
}

Samples one_shot(Samples samples, float peak, float fade_in_seconds) {
  // For a silent buffer this stays 0, no sample is below the threshold, and nothing is cut.
  float loudest = 0;
  for (float x : samples) loudest = std::max(loudest, std::fabs(x));
  // Cut the tail where it has fallen 56 dB below the peak, and keep 5 ms past that.
  std::size_t end = samples.size();
  while (end > 0 && std::fabs(samples[end - 1]) < 0.0015f * loudest) --end;
  samples.resize(std::min(samples.size(), end + kilat::synth::frames(0.005f)));
  const std::size_t fade_in = std::min(kilat::synth::frames(fade_in_seconds), samples.size());
  const std::size_t fade_out = std::min(kilat::synth::frames(0.012f), samples.size());
  for (std::size_t i = 0; i < fade_in; ++i)
    samples[i] *= static_cast<float>(
        0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fade_in)));
  for (std::size_t i = 0; i < fade_out; ++i) {
    const std::size_t k = samples.size() - 1 - i;  // i frames before the last
    samples[k] *= static_cast<float>(
        0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fade_out)));
  }
  // Last, because the fades may have lowered the loudest sample.
  kilat::synth::normalize(samples, peak);
  return samples;
}

Samples loop(Samples samples, float peak) {
  // No fades here: they would leave a dip at every repeat.
  kilat::synth::normalize(samples, peak);
  return samples;
}

Samples arrange(const Score& score) {
  namespace synth = kilat::synth;
  constexpr float kMusicPeak = 0.55f;
  const synth::Song& backing = score.backing;
  const Samples once = synth::render(backing);
  Samples mix;
  mix.reserve(once.size() * static_cast<std::size_t>(score.times));
  for (int i = 0; i < score.times; ++i) mix.insert(mix.end(), once.begin(), once.end());
  // The lead is one track across all repeats: a backing of 64 steps played twice gives it 128
  // steps.
  const synth::Song alone{.tempo = backing.tempo,
                          .steps_per_beat = backing.steps_per_beat,
                          .steps = backing.steps * score.times,
                          .tracks = {score.lead}};
  Samples voice = synth::render(alone);
  // Seconds per step: at tempo 120 with 4 steps per beat, 0.125 s, so a delay of 3 steps is 0.375
  // s.
  const float step = 60.0f / (backing.tempo * static_cast<float>(backing.steps_per_beat));
  synth::echo(voice, step * static_cast<float>(score.delay_steps), 0.3f, 0.3f, synth::Edge::Loop);
  // The mix keeps the backing's length whatever the voice's length, which is what frames(score)
  // counts.
  for (std::size_t i = 0; i < mix.size() && i < voice.size(); ++i) mix[i] += voice[i];
  return loop(std::move(mix), kMusicPeak);
}

std::size_t frames(const Score& score) {
  return kilat::synth::frames(score.backing) * static_cast<std::size_t>(std::max(score.times, 0));
}

Samples blast(float size, std::uint32_t seed) {
  namespace synth = kilat::synth;
  // Size stretches times and leaves pitches alone: at size 2 the noise lasts 0.9 s and its decay
  // constant is 0.24 s.
  Samples s = noise(0.45f * size, seed, true);
  synth::lowpass(s, 1200);
  decay(s, 0, 0.12f * size);
  // Filter and decay have changed the level; back at 1, the thump's 0.8 is a true ratio.
  synth::normalize(s, 1);
  const Samples thump =
      synth::render(synth::Tone{.wave = synth::Wave::Sine,
                                .frequency = 100,
                                .frequency_end = 40,
                                .length = 0.01f,
                                .envelope = {.attack = 0.002f, .release = 0.25f * size}});
  synth::mix_into(s, thump, 0.8f);
  saturate(s, 2.5f);
  return s;
}

}  // namespace sounds
