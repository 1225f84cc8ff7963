// The hero's sounds: movement, attacks, voices, and the lightning jutsu with its hand signs.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/sound_recipes.h"
#include "assets/sounds_shaping.h"

namespace sfx::recipe {

using kilat::synth::Envelope;
using kilat::synth::Tone;
using kilat::synth::Wave;
using sounds::at_peak;
using sounds::Samples;
namespace synth = kilat::synth;

// Synthesizes the hero's sounds by layering tones, noise, bells and shouts. Each public function
// builds its clip in a lambda on the first call, keeps it in a static local and hands out that
// same clip afterwards, so call order does not matter. A recipe usually prepares each layer by
// itself, sets its peak, mixes it in at a time in seconds and moves the sum into the finisher for
// one-shots or loops. Two local helpers, one for plucks and one for sparks, write straight into a
// caller's buffer and may lengthen it. Loops need extra care: what is periodic must fit the length
// in whole cycles, and noise must be joined.
constexpr double kPi = std::numbers::pi;

namespace {

// A wooden tick and a plucked string above it, for the hand signs.
void sign_pluck(Samples& into, float hz, float at) {
  // The seed is fixed, so the wooden tick is identical in each pluck and only the string's pitch
  // tells them apart.
  Samples tick = sounds::noise(0.03f, 71);
  sounds::bandpass(tick, 2600, 2600, 3.0f);
  sounds::decay(tick, 0, 0.006f);
  synth::mix_into(into, at_peak(tick, 0.6f), 1, at);
  Samples string = synth::render(Tone{.wave = Wave::Saw,
                                      .frequency = hz,
                                      .length = 0.004f,
                                      .envelope = {.attack = 0.002f, .release = 0.22f}});
  // The decay starts at 0.002 s, where the attack ends, and makes the string die away much faster
  // than its 0.22 s release alone would.
  sounds::decay(string, 0.002f, 0.06f);
  synth::lowpass(string, 3200);
  synth::mix_into(into, at_peak(string, 1), 1, at);
}

// The "tsss" of an electric discharge: sparse, short bursts of bright noise.
void crackles(Samples& into, float from, float to, int count, std::uint32_t seed, float level) {
  sounds::Draws draw(seed);
  for (int i = 0; i < count; ++i) {
    // All five draws per spark come from one generator, so their order is part of the sound.
    // Adding or moving a draw changes the sparks that follow.
    const float at = from + (to - from) * draw.next();
    const float length = 0.006f + 0.01f * draw.next();
    Samples spark = sounds::noise(length, draw.seed());
    // The band starts somewhere from 2500 to 6500 Hz and falls to 2500 Hz, so each spark has its
    // own brightness.
    sounds::bandpass(spark, 2500 + 4000 * draw.next(), 2500, 1.2f);
    sounds::decay(spark, 0, 0.003f);
    synth::mix_into(into, at_peak(spark, level * (0.4f + 0.6f * draw.next())), 1, at);
  }
}

}  // namespace

/// A ground jump: a quick rising hop.
Samples jump() {
  const Envelope hop{.attack = 0.004f, .decay = 0.08f, .sustain = 0.4f, .release = 0.05f};
  Samples s = synth::render(Tone{.wave = Wave::Triangle,
                                 .frequency = 320,
                                 .frequency_end = 760,
                                 .length = 0.11f,
                                 .envelope = hop});
  Samples edge = synth::render(Tone{.wave = Wave::Square,
                                    .frequency = 640,
                                    .frequency_end = 1520,
                                    .duty = 0.25f,
                                    .length = 0.11f,
                                    .envelope = hop,
                                    .volume = 0.15f});
  synth::lowpass(edge, 4000);
  synth::mix_into(s, edge);
  Samples puff = sounds::noise(0.09f, 5);
  sounds::bandpass(puff, 1500, 3200, 1.0f);
  sounds::shape(puff, {{0, 0}, {0.01f, 1}, {0.09f, 0}});
  synth::mix_into(s, at_peak(puff, 0.25f));
  return sounds::one_shot(std::move(s), 0.75f);
}

/// The air kick's move: a whoosh.
Samples air_kick() {
  Samples s = sounds::noise(0.26f, 11);
  sounds::bandpass(s, 300, 2000, 1.4f);
  sounds::shape(s, {{0, 0}, {0.2f, 1}, {0.26f, 0}});
  Samples fall = sounds::noise(0.3f, 12);
  sounds::bandpass(fall, 2000, 500, 1.4f);
  sounds::shape(fall, {{0, 0}, {0.05f, 1}, {0.3f, 0}});
  synth::mix_into(s, fall, 0.9f, 0.2f);
  synth::normalize(s, 1);
  Samples body = synth::render(Tone{.wave = Wave::Sine,
                                    .frequency = 95,
                                    .frequency_end = 60,
                                    .length = 0.3f,
                                    .envelope = {.attack = 0.12f, .release = 0.15f}});
  synth::mix_into(s, body, 0.3f, 0.05f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// The air kick's voice: a short shouted "ha!".
Samples kick_voice() {
  Samples s = sounds::shout({.length = 0.3f,
                             .breath = 0.045f,
                             .pitch = {{0, 230}, {0.08f, 290}, {0.3f, 190}},
                             .vowels = {{0, sounds::kVowelA}, {0.3f, sounds::kVowelO}},
                             .growl = 0.15f,
                             .seed = 3});
  return sounds::one_shot(std::move(s), 0.85f);
}

/// The hero is hit: a thud and a grunt.
Samples hero_hit() {
  Samples s = synth::render(Tone{.wave = Wave::Sine,
                                 .frequency = 160,
                                 .frequency_end = 45,
                                 .length = 0.01f,
                                 .envelope = {.attack = 0.001f, .release = 0.14f}});
  Samples smack = sounds::noise(0.08f, 17);
  sounds::bandpass(smack, 1200, 700, 0.8f);
  sounds::decay(smack, 0, 0.02f);
  synth::mix_into(s, at_peak(smack, 0.8f));
  Samples grunt = sounds::shout({.length = 0.2f,
                                 .breath = 0,
                                 .pitch = {{0, 210}, {0.2f, 150}},
                                 .vowels = {{0, sounds::kVowelU}, {0.08f, sounds::kVowelA}},
                                 .growl = 0.35f,
                                 .seed = 19});
  synth::mix_into(s, at_peak(grunt, 0.7f), 1, 0.02f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// The hero dies: a falling cry over a low drop.
Samples hero_death() {
  Samples s = at_peak(
      sounds::shout(
          {.length = 0.85f,
           .breath = 0.03f,
           .pitch = {{0, 320}, {0.12f, 340}, {0.85f, 130}},
           .vowels = {{0, sounds::kVowelA}, {0.4f, sounds::kVowelO}, {0.85f, sounds::kVowelU}},
           .growl = 0.2f,
           .seed = 23}),
      0.8f);
  Samples drop = synth::render(
      Tone{.wave = Wave::Sine,
           .frequency = 110,
           .frequency_end = 35,
           .length = 0.5f,
           .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.5f, .release = 0.3f}});
  sounds::saturate(drop, 2.5f);
  synth::mix_into(s, drop, 0.5f);
  // The body meets the ground.
  Samples thud = synth::render(Tone{.wave = Wave::Sine,
                                    .frequency = 120,
                                    .frequency_end = 40,
                                    .length = 0.01f,
                                    .envelope = {.attack = 0.001f, .release = 0.2f}});
  Samples dust = sounds::noise(0.15f, 29, true);
  synth::lowpass(dust, 600);
  sounds::decay(dust, 0, 0.04f);
  synth::mix_into(thud, at_peak(dust, 0.5f));
  sounds::saturate(thud, 2);
  synth::mix_into(s, thud, 0.8f, 0.78f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// A soul flying in: a soft sparkle under 0.3 s, restarted every frame while it flies, so its
/// first frames are level and in tune with a 60 Hz restart.
Samples soul_pickup() {
  // Every partial makes whole cycles in a 60th of a second, and the attack lasts as long as
  // the mixer's fade of a cut-off sound: restarted each frame, the old and the new copy cross
  // in phase and the level stays even.
  Samples s = sounds::bell(0.26f, 0.005f, {{1320, 1, 1}, {1980, 0.45f, 1}, {2640, 0.2f, 1}});
  sounds::decay(s, 0.03f, 0.06f);
  Samples twinkle = sounds::bell(0.2f, 0.002f, {{3960, 0.35f, 0.03f}, {5280, 0.15f, 0.02f}});
  synth::mix_into(s, twinkle, 1, 0.045f);
  Samples high = sounds::bell(0.15f, 0.002f, {{2640, 0.3f, 0.04f}, {6600, 0.1f, 0.02f}});
  synth::mix_into(s, high, 1, 0.09f);
  s.resize(synth::frames(0.26f));
  return sounds::one_shot(std::move(s), 0.7f, 0);
}

/// A shuriken leaves the hand: a thin, fast swish with a metal glint.
Samples shuriken_throw() {
  Samples s = sounds::noise(0.16f, 31);
  sounds::bandpass(s, 3000, 7000, 2.0f);
  sounds::shape(s, {{0, 0}, {0.03f, 1}, {0.16f, 0}});
  synth::normalize(s, 1);
  Samples air = sounds::noise(0.1f, 37, true);
  synth::lowpass(air, 900);
  sounds::shape(air, {{0, 0}, {0.015f, 1}, {0.1f, 0}});
  synth::mix_into(s, at_peak(air, 0.4f));
  Samples glint = sounds::bell(0.2f, 0.001f, {{4200, 1, 0.05f}, {6130, 0.6f, 0.035f}});
  synth::mix_into(s, glint, 0.22f, 0.025f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// A sword slash: swish and ring.
Samples sword_slash() {
  Samples s = sounds::noise(0.18f, 41);
  sounds::bandpass(s, 900, 4500, 1.3f);
  sounds::shape(s, {{0, 0}, {0.07f, 1}, {0.18f, 0}});
  synth::normalize(s, 1);
  Samples ring = sounds::bell(
      0.45f, 0.002f,
      {{2350, 1, 0.14f}, {3530, 0.6f, 0.1f}, {5170, 0.35f, 0.07f}, {7010, 0.2f, 0.05f}});
  synth::mix_into(s, ring, 0.3f, 0.06f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// The blasting sword charging, looped: a pulsing hum.
Samples sword_charge_loop() {
  // One second of whole-hertz partials and an 8 Hz pulse repeats exactly; the hiss is joined.
  constexpr float kLength = 1.0f;
  Samples s = sounds::hum(kLength, 110, 10);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sounds::kRate;
    // A shimmer beating at 3 Hz and a whine wavering at 6 Hz.
    s[i] +=
        static_cast<float>(0.25 * (std::sin(2 * kPi * 440 * t) + std::sin(2 * kPi * 443 * t)) +
                           0.15 * std::sin(2 * kPi * 880 * t + 2.0 * std::sin(2 * kPi * 6 * t)));
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sounds::kRate;
    s[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2 * kPi * 8 * t));
  }
  Samples hiss = sounds::noise(kLength + 0.05f, 43);
  sounds::bandpass(hiss, 3000, 3000, 1.0f);
  sounds::close_loop(hiss, 0.05f);
  synth::mix_into(s, at_peak(hiss, 0.25f));
  return sounds::loop(std::move(s), 0.75f);
}

/// The blasting sword fully charged: a bright chime.
Samples sword_charged() {
  Samples s = synth::render(Tone{.wave = Wave::Sine,
                                 .frequency = 800,
                                 .frequency_end = 2400,
                                 .length = 0.06f,
                                 .envelope = {.attack = 0.01f, .release = 0.03f},
                                 .volume = 0.4f});
  Samples chime = sounds::bell(
      0.8f, 0.002f,
      {{1568, 1, 0.35f}, {2352, 0.5f, 0.25f}, {3136, 0.4f, 0.2f}, {4704, 0.2f, 0.12f}});
  synth::mix_into(s, chime, 1, 0.06f);
  synth::echo(s, 0.09f, 0.3f, 0.3f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// The blasting sword released: a heavy burst of air and energy.
Samples blast_release() {
  Samples s = sounds::noise(0.8f, 47);
  sounds::bandpass(s, 2500, 400, 0.9f);
  sounds::shape(s, {{0, 0}, {0.02f, 1}, {0.3f, 0.6f}, {0.8f, 0}});
  synth::normalize(s, 1);
  Samples drop = synth::render(
      Tone{.wave = Wave::Sine,
           .frequency = 180,
           .frequency_end = 40,
           .length = 0.2f,
           .envelope = {.attack = 0.003f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f}});
  sounds::saturate(drop, 2.5f);
  synth::mix_into(s, drop, 0.7f);
  Samples grit = synth::render(
      Tone{.wave = Wave::Saw,
           .frequency = 220,
           .frequency_end = 55,
           .length = 0.3f,
           .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.3f, .release = 0.1f}});
  synth::bitcrush(grit, 4, 3);
  synth::lowpass(grit, 2500);
  synth::mix_into(s, grit, 0.3f);
  Samples zap = synth::render(Tone{.wave = Wave::Square,
                                   .frequency = 1200,
                                   .frequency_end = 300,
                                   .duty = 0.3f,
                                   .length = 0.12f,
                                   .envelope = {.attack = 0.002f, .release = 0.05f}});
  synth::lowpass(zap, 5000);
  synth::mix_into(s, zap, 0.2f);
  return sounds::one_shot(std::move(s), 0.9f);
}

/// The voice at the blasting sword's release: a longer "hyaah!".
Samples blast_voice() {
  Samples s = sounds::shout({.length = 0.55f,
                             .breath = 0.05f,
                             .pitch = {{0, 260}, {0.1f, 330}, {0.3f, 320}, {0.55f, 200}},
                             .vowels = {{0, sounds::kVowelI}, {0.13f, sounds::kVowelA}},
                             .growl = 0.2f,
                             .seed = 53});
  return sounds::one_shot(std::move(s), 0.85f);
}

/// The jutsu starts: a rising surge.
Samples jutsu_start() {
  Samples s;
  for (const float hz : {146.8f, 220.0f, 293.7f})
    synth::add_tone(Tone{.wave = Wave::Saw,
                         .frequency = hz,
                         .frequency_end = 2 * hz,
                         .glide = 0.9f,
                         .length = 0.95f,
                         .envelope = {.attack = 0.6f, .decay = 0, .sustain = 1, .release = 0.25f},
                         .volume = 0.3f},
                    s, 0);
  synth::lowpass_sweep(s, 300, 5000);
  Samples riser = sounds::noise(1.2f, 59);
  sounds::bandpass(riser, 500, 5000, 1.0f);
  sounds::shape(riser, {{0, 0}, {0.9f, 1}, {1.2f, 0}});
  synth::mix_into(s, at_peak(riser, 0.5f));
  Samples crack = sounds::noise(0.25f, 61);
  synth::highpass(crack, 1500);
  sounds::decay(crack, 0, 0.05f);
  synth::mix_into(s, at_peak(crack, 0.8f), 1, 0.9f);
  crackles(s, 0.3f, 0.9f, 14, 67, 0.4f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// The jutsu charging, looped: crackling energy over a hum.
Samples jutsu_burn_loop() {
  // Two seconds: partials on whole half-hertz and a 4 Hz throb repeat exactly; the noise is
  // joined, and sparks that run past the end wrap to the start.
  constexpr float kLength = 2.0f;
  Samples s = sounds::hum(kLength, 55, 12, 1.2f);
  Samples upper = sounds::hum(kLength, 110.5f, 6, 1.5f);  // beats slowly against the hum
  synth::mix_into(s, upper, 0.5f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sounds::kRate;
    s[i] *= static_cast<float>(0.7 + 0.3 * std::sin(2 * kPi * 4 * t));
  }
  synth::normalize(s, 0.5f);
  Samples roar = sounds::noise(kLength + 0.1f, 73, true);
  synth::lowpass(roar, 700);
  sounds::close_loop(roar, 0.1f);
  synth::mix_into(s, at_peak(roar, 0.45f));
  Samples sparks(s.size(), 0.0f);
  crackles(sparks, 0, kLength, 40, 79, 0.6f);
  for (std::size_t i = s.size(); i < sparks.size(); ++i) sparks[i - s.size()] += sparks[i];
  sparks.resize(s.size());
  synth::mix_into(s, sparks);
  return sounds::loop(std::move(s), 0.75f);
}

/// A thunder strike: a crack and a rumble, under 2 s.
Samples thunder() {
  Samples s = sounds::noise(0.3f, 83);
  synth::highpass(s, 1500);
  sounds::decay(s, 0.004f, 0.04f);
  synth::normalize(s, 1);
  Samples boom = sounds::noise(1.75f, 89, true);
  synth::lowpass(boom, 180);
  synth::lowpass(boom, 180);
  Samples throb = sounds::noise(1.75f, 97);
  synth::lowpass(throb, 6);
  synth::normalize(throb, 1);
  for (std::size_t i = 0; i < boom.size(); ++i) boom[i] *= 0.6f + 0.4f * throb[i];
  sounds::shape(boom, {{0, 0}, {0.02f, 1}, {0.3f, 0.8f}, {1.2f, 0.35f}, {1.7f, 0}});
  sounds::saturate(boom, 3);
  synth::mix_into(s, at_peak(boom, 1));
  Samples mid = sounds::noise(0.9f, 101, true);
  synth::lowpass(mid, 700);
  sounds::shape(mid, {{0, 0}, {0.01f, 1}, {0.8f, 1}, {0.9f, 0}});
  sounds::decay(mid, 0.01f, 0.22f);
  synth::mix_into(s, at_peak(mid, 0.5f));
  Samples thump = synth::render(Tone{.wave = Wave::Sine,
                                     .frequency = 70,
                                     .frequency_end = 35,
                                     .length = 0.05f,
                                     .envelope = {.attack = 0.003f, .release = 0.35f}});
  synth::mix_into(s, thump, 0.6f);
  return sounds::one_shot(std::move(s), 0.9f);
}

/// A correct hand sign, the first to the fourth: a short wooden tick with a note.
Samples sign_move() {
  Samples s;
  sign_pluck(s, 880, 0);
  return sounds::one_shot(std::move(s), 0.75f);
}

/// The fifth correct hand sign: the tick a step higher, with two notes.
Samples sign_end() {
  Samples s;
  sign_pluck(s, 1174.7f, 0);
  sign_pluck(s, 1760, 0.07f);
  return sounds::one_shot(std::move(s), 0.75f);
}

/// The sixth correct hand sign: a rising chime.
Samples sign_success() {
  Samples s;
  // D, E, F, A, B flat, D: the hand signs' own pentatonic, climbing.
  const float notes[] = {587.3f, 659.3f, 698.5f, 880.0f, 932.3f, 1174.7f};
  float at = 0;
  for (const float hz : notes) {
    Samples note =
        sounds::bell(0.7f, 0.002f, {{hz, 1, 0.3f}, {2 * hz, 0.3f, 0.15f}, {3 * hz, 0.1f, 0.08f}});
    synth::mix_into(s, note, 0.45f, at);
    at += 0.06f;
  }
  Samples shimmer = sounds::noise(0.7f, 103);
  synth::highpass(shimmer, 6000);
  sounds::shape(shimmer, {{0, 0}, {0.3f, 1}, {0.7f, 0}});
  synth::mix_into(s, at_peak(shimmer, 0.12f));
  synth::echo(s, 0.12f, 0.3f, 0.25f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// A wrong hand sign: a low, falling buzz.
Samples sign_wrong() {
  const Envelope buzz{.attack = 0.004f, .decay = 0.05f, .sustain = 0.8f, .release = 0.04f};
  Samples s = synth::render(Tone{.wave = Wave::Square,
                                 .frequency = 220,
                                 .frequency_end = 150,
                                 .length = 0.13f,
                                 .envelope = buzz});
  Samples second = synth::render(Tone{.wave = Wave::Square,
                                      .frequency = 165,
                                      .frequency_end = 105,
                                      .vibrato_rate = 14,
                                      .vibrato_depth = 0.3f,
                                      .length = 0.2f,
                                      .envelope = buzz});
  synth::mix_into(s, second, 1, 0.16f);
  synth::lowpass(s, 1800);
  return sounds::one_shot(std::move(s), 0.75f);
}

/// The voice on a successful jutsu: a two-syllable battle cry.
Samples jutsu_voice() {
  Samples s = sounds::shout(
      {.length = 0.22f,
       .breath = 0.04f,
       .pitch = {{0, 240}, {0.22f, 270}},
       .vowels = {{0, sounds::kVowelA}, {0.12f, sounds::kVowelA}, {0.22f, sounds::kVowelI}},
       .growl = 0.1f,
       .seed = 107});
  Samples second = sounds::shout({.length = 0.5f,
                                  .breath = 0.02f,
                                  .pitch = {{0, 300}, {0.1f, 350}, {0.5f, 210}},
                                  .vowels = {{0, sounds::kVowelI}, {0.1f, sounds::kVowelA}},
                                  .growl = 0.25f,
                                  .seed = 109});
  synth::mix_into(s, second, 1.1f, 0.25f);
  return sounds::one_shot(std::move(s), 0.85f);
}

}  // namespace sfx::recipe
