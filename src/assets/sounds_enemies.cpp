// The enemies' sounds: the bear, the bat, the boss and its electric ball.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/sounds.h"
#include "assets/sounds_shaping.h"

namespace sfx {

using kilat::ClipPtr;
using kilat::synth::Tone;
using kilat::synth::Wave;
using sounds::at_peak;
using sounds::Draws;
using sounds::Samples;
namespace synth = kilat::synth;

namespace {

// Synthesizes the enemy sounds from tones, filtered noise and shouted vowels. Each public function
// keeps its clip in a static local filled by a lambda, so the first call pays for the synthesis
// and later calls return the same clip; the language runs that build once even if threads race to
// it. Inside, each layer is filtered, shaped and levelled, then mixed into one buffer at an offset
// in seconds, and the buffer is moved into the one-shot or loop finisher. Random details come from
// constant seeds, so they repeat from run to run. The functions share no mutable state and can be
// called in any order.
constexpr double kPi = std::numbers::pi;

// One small blast: a thump under a burst of dark noise.
Samples blast(float size, std::uint32_t seed) {
  // Every duration scales with size: at 0.6 the noise lasts 0.27 s with a decay of 0.072 s, and
  // the thump's release is 0.15 s.
  Samples s = sounds::noise(0.45f * size, seed, true);
  synth::lowpass(s, 1200);
  sounds::decay(s, 0, 0.12f * size);
  // The low-pass and the decay change the peak by an amount that depends on the seed. Resetting it
  // to 1 here keeps the thump below in the same proportion for any seed.
  synth::normalize(s, 1);
  Samples thump = synth::render(Tone{.wave = Wave::Sine,
                                     .frequency = 100,
                                     .frequency_end = 40,
                                     .length = 0.01f,
                                     .envelope = {.attack = 0.002f, .release = 0.25f * size}});
  synth::mix_into(s, thump, 0.8f);
  // Saturating the sum rather than each layer makes noise and thump distort together and rounds
  // off peaks that can approach 1.8. The result is not levelled again, so callers apply their own
  // gain.
  sounds::saturate(s, 2.5f);
  return s;
}

}  // namespace

ClipPtr bear_attack() {
  static const ClipPtr clip = [] {
    // The voice is set to peak 1 first, so the roar at 0.5 and the swipe at 0.45 keep their
    // balance with it.
    Samples s = at_peak(sounds::shout({.length = 0.6f,
                                       .breath = 0.02f,
                                       .pitch = {{0, 85}, {0.15f, 110}, {0.6f, 75}},
                                       .vowels = {{0, sounds::kVowelO}, {0.2f, sounds::kVowelA}},
                                       .growl = 1,
                                       .seed = 211}),
                        1);
    Samples roar = sounds::noise(0.6f, 223, true);
    synth::lowpass(roar, 500);
    // The roar swells within 0.08 s and is back at zero at 0.6 s, together with the shout.
    sounds::shape(roar, {{0, 0}, {0.08f, 1}, {0.35f, 0.8f}, {0.6f, 0}});
    synth::mix_into(s, at_peak(roar, 0.5f));
    // The swipe of the paw.
    Samples swipe = sounds::noise(0.15f, 227);
    sounds::bandpass(swipe, 600, 2000, 1.2f);
    sounds::shape(swipe, {{0, 0}, {0.08f, 1}, {0.15f, 0}});
    // Offset by 0.25 s, the swipe peaks at 0.25 + 0.08 = 0.33 s and is over by 0.4 s, while the
    // roar is still sounding.
    synth::mix_into(s, at_peak(swipe, 0.45f), 1, 0.25f);
    return sounds::one_shot("bear_attack", std::move(s), 0.85f);
  }();
  return clip;
}

ClipPtr bear_death() {
  static const ClipPtr clip = [] {
    Samples s = at_peak(
        sounds::shout(
            {.length = 0.9f,
             .breath = 0.02f,
             .pitch = {{0, 120}, {0.1f, 130}, {0.9f, 55}},
             .vowels = {{0, sounds::kVowelA}, {0.45f, sounds::kVowelO}, {0.9f, sounds::kVowelU}},
             .growl = 1,
             .seed = 229}),
        1);
    Samples thud = blast(0.6f, 233);
    // A second, lower filter strips the overtones that the saturation in blast() added, leaving a
    // dull fall. It also lowers the level, so the peak is set only afterwards.
    synth::lowpass(thud, 400);
    // The body lands at 0.75 s, under the last 0.15 s of the cry, and its 0.27 s of noise carries
    // the clip on to about 1.02 s.
    synth::mix_into(s, at_peak(thud, 0.8f), 1, 0.75f);
    return sounds::one_shot("bear_death", std::move(s), 0.85f);
  }();
  return clip;
}

ClipPtr bat_fly() {
  static const ClipPtr clip = [] {
    // Four beats at 8 a second, every other one weaker, and a faint squeak.
    Samples s;
    // Beats start at 0, 0.125, 0.25 and 0.375 s. A flap of 0.09 s leaves 0.035 s of silence before
    // the next. The buffer starts empty and grows as flaps are mixed in past its end.
    for (int beat = 0; beat < 4; ++beat) {
      // Each beat gets its own seed, so the four flaps differ slightly instead of sounding like
      // one repeated sample.
      Samples flap = sounds::noise(0.09f, 239 + static_cast<std::uint32_t>(beat));
      sounds::bandpass(flap, 500, 350, 0.7f);
      sounds::shape(flap, {{0, 0}, {0.02f, 1}, {0.09f, 0}});
      synth::mix_into(s, at_peak(flap, beat % 2 == 0 ? 1.0f : 0.6f), 1,
                      0.125f * static_cast<float>(beat));
    }
    Samples squeak = synth::render(Tone{.wave = Wave::Sine,
                                        .frequency = 4200,
                                        .frequency_end = 5200,
                                        .length = 0.03f,
                                        .envelope = {.attack = 0.005f, .release = 0.015f}});
    synth::mix_into(s, squeak, 0.15f, 0.3f);
    return sounds::one_shot("bat_fly", std::move(s), 0.7f);
  }();
  return clip;
}

ClipPtr bat_death() {
  static const ClipPtr clip = [] {
    Samples s = synth::render(
        Tone{.wave = Wave::Sine,
             .frequency = 5200,
             .frequency_end = 1800,
             .vibrato_rate = 30,
             .vibrato_depth = 1,
             .length = 0.15f,
             .envelope = {.attack = 0.004f, .decay = 0.05f, .sustain = 0.7f, .release = 0.05f}});
    // Both ends of the glide are twice those of the main squeal (10400 to 3600 against 5200 to
    // 1800), with the same length and vibrato. Change these values in both tones together, or the
    // overtone drifts off the octave.
    Samples overtone = synth::render(Tone{.wave = Wave::Sine,
                                          .frequency = 10400,
                                          .frequency_end = 3600,
                                          .vibrato_rate = 30,
                                          .vibrato_depth = 1,
                                          .length = 0.15f,
                                          .envelope = {.attack = 0.004f, .release = 0.05f}});
    synth::mix_into(s, overtone, 0.2f);
    Samples puff = sounds::noise(0.22f, 241);
    sounds::bandpass(puff, 900, 600, 0.6f);
    sounds::shape(puff, {{0, 0}, {0.02f, 1}, {0.22f, 0}});
    // The puff starts at 0.12 s, before the squeal lets go at 0.15 s, so the two overlap without a
    // gap.
    synth::mix_into(s, at_peak(puff, 0.6f), 1, 0.12f);
    return sounds::one_shot("bat_death", std::move(s), 0.8f);
  }();
  return clip;
}

ClipPtr enemy_hurt() {
  static const ClipPtr clip = [] {
    Samples s = sounds::noise(0.09f, 251);
    sounds::bandpass(s, 1500, 900, 0.9f);
    // This very short decay makes the noise a slap; the thump's 0.07 s release then carries the
    // weight of the hit.
    sounds::decay(s, 0, 0.018f);
    synth::normalize(s, 1);
    Samples thump = synth::render(Tone{.wave = Wave::Sine,
                                       .frequency = 220,
                                       .frequency_end = 90,
                                       .length = 0.01f,
                                       .envelope = {.attack = 0.001f, .release = 0.07f}});
    synth::mix_into(s, thump, 0.8f);
    Samples crunch = sounds::noise(0.04f, 257);
    synth::bitcrush(crunch, 3, 6);
    // The low-pass has to follow the bit crusher, because crushing creates new high frequencies
    // that an earlier filter could not remove.
    synth::lowpass(crunch, 3000);
    sounds::decay(crunch, 0, 0.01f);
    // The crunch is held back 5 ms so that the onset of the slap and the thump comes first.
    synth::mix_into(s, at_peak(crunch, 0.3f), 1, 0.005f);
    return sounds::one_shot("enemy_hurt", std::move(s), 0.8f);
  }();
  return clip;
}

ClipPtr boss_fly_loop() {
  static const ClipPtr clip = [] {
    // Two seconds: whole half-hertz partials and a 6 Hz wing throb repeat exactly; the buzz is
    // joined.
    constexpr float kLength = 2.0f;
    Samples s = sounds::hum(kLength, 55, 14);
    Samples fifth = sounds::hum(kLength, 82.5f, 6);
    synth::mix_into(s, fifth, 0.35f);
    Samples buzz = sounds::noise(kLength + 0.1f, 263, true);
    synth::lowpass(buzz, 400);
    // The noise is made 0.1 s too long and that surplus is spent on the join. Close it before
    // mixing, or the buzz would reach past the two seconds of hum.
    sounds::close_loop(buzz, 0.1f);
    synth::normalize(s, 1);
    synth::mix_into(s, at_peak(buzz, 0.6f));
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) / sounds::kRate;
      // The gain swings between 0.30 and 1.00, so it cannot raise the peak. It comes after the mix
      // so that hum and buzz throb together.
      s[i] *= static_cast<float>(0.65 + 0.35 * std::sin(2 * kPi * 6 * t));
    }
    return sounds::loop("boss_fly_loop", std::move(s), 0.7f);
  }();
  return clip;
}

ClipPtr boss_hurt() {
  static const ClipPtr clip = [] {
    // The partials stand at about 1, 2.27, 3.71 and 5.49 times the lowest. Being no whole
    // multiples, they sound like struck metal rather than a note, and the higher ones die sooner.
    Samples s = sounds::bell(
        0.35f, 0.001f,
        {{523, 1, 0.08f}, {1187, 0.7f, 0.06f}, {1940, 0.5f, 0.05f}, {2870, 0.3f, 0.04f}});
    Samples click = sounds::noise(0.02f, 269);
    sounds::decay(click, 0, 0.004f);
    synth::mix_into(s, at_peak(click, 0.5f));
    Samples snarl = sounds::shout({.length = 0.3f,
                                   .breath = 0.01f,
                                   .pitch = {{0, 150}, {0.3f, 110}},
                                   .vowels = {{0, sounds::kVowelA}, {0.3f, sounds::kVowelO}},
                                   .growl = 0.9f,
                                   .seed = 271});
    // Levelling after the click is in puts the whole clang at 0.8, equal to the snarl that joins
    // it 0.05 s later.
    synth::normalize(s, 0.8f);
    synth::mix_into(s, at_peak(snarl, 0.8f), 1, 0.05f);
    return sounds::one_shot("boss_hurt", std::move(s), 0.85f);
  }();
  return clip;
}

ClipPtr boss_shot() {
  static const ClipPtr clip = [] {
    Samples s = synth::render(
        Tone{.wave = Wave::Square,
             .frequency = 1800,
             .frequency_end = 200,
             .duty = 0.3f,
             .length = 0.2f,
             .envelope = {.attack = 0.002f, .decay = 0.1f, .sustain = 0.5f, .release = 0.08f}});
    synth::lowpass(s, 5000);
    Samples low = synth::render(Tone{.wave = Wave::Sine,
                                     .frequency = 600,
                                     .frequency_end = 150,
                                     .length = 0.2f,
                                     .envelope = {.attack = 0.002f, .release = 0.1f}});
    synth::mix_into(s, low, 0.8f);
    Samples sizzle = sounds::noise(0.3f, 277);
    synth::bitcrush(sizzle, 2, 8);
    // The high-pass keeps the crushed noise above most of the falling sweep, so it is heard as a
    // separate hiss.
    synth::highpass(sizzle, 2000);
    sounds::shape(sizzle, {{0, 0}, {0.005f, 1}, {0.3f, 0}});
    synth::mix_into(s, at_peak(sizzle, 0.35f));
    return sounds::one_shot("boss_shot", std::move(s), 0.85f);
  }();
  return clip;
}

ClipPtr electric_ball() {
  static const ClipPtr clip = [] {
    constexpr float kLength = 0.6f;
    // Sustain 1 and no release keep this tone and the whine at full level to the end; the swell
    // and the cut-off come from the final shape. Both rise by one octave over the same length.
    Samples s =
        synth::render(Tone{.wave = Wave::Saw,
                           .frequency = 110,
                           .frequency_end = 220,
                           .length = kLength,
                           .envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0}});
    synth::lowpass(s, 1500);
    Samples whine =
        synth::render(Tone{.wave = Wave::Sine,
                           .frequency = 800,
                           .frequency_end = 1600,
                           .vibrato_rate = 12,
                           .vibrato_depth = 0.2f,
                           .length = kLength,
                           .envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0}});
    synth::mix_into(s, whine, 0.3f);
    // Sparks come thicker as the charge grows.
    Draws draw(281);
    for (int i = 0; i < 30; ++i) {
      // The square root crowds the sparks towards the end: a draw of 0.25 gives 0.6 * 0.5 * 0.95 =
      // 0.285 s, so only about a quarter of even draws fall before that. The 0.95 leaves room for
      // a spark of 0.008 s before the clip ends.
      const float at = kLength * std::sqrt(draw.next()) * 0.95f;
      Samples spark = sounds::noise(0.008f, draw.seed());
      sounds::bandpass(spark, 4000, 3000, 1.2f);
      sounds::decay(spark, 0, 0.003f);
      synth::mix_into(s, at_peak(spark, 0.5f * draw.next() + 0.2f), 1, at);
    }
    // Applied last, the shape also swells the sparks. It peaks at 0.5 s and falls to zero at 0.6
    // s, which spares the unreleased tones an abrupt stop.
    sounds::shape(s, {{0, 0}, {0.5f, 1}, {kLength, 0}});
    return sounds::one_shot("electric_ball", std::move(s), 0.75f);
  }();
  return clip;
}

ClipPtr explosion_loop() {
  static const ClipPtr clip = [] {
    // Blasts that ring past the end carry on at the start.
    constexpr float kLength = 2.0f;
    const std::size_t n = synth::frames(kLength);
    Samples s(n, 0.0f);
    Draws draw(283);
    for (int i = 0; i < 6; ++i) {
      const float size = 0.6f + 0.5f * draw.next();
      const Samples b = blast(size, draw.seed());
      const float level = 0.6f + 0.4f * draw.next();
      // Each blast has a slot of 2 / 6 = 0.333 s and starts somewhere in its first 60 percent. For
      // i = 5 and a draw of 0.5 that is 2 * 5.3 / 6 = 1.77 s. Each draw has its own statement,
      // which fixes their order; reordering them changes the sound.
      const std::size_t at =
          synth::frames(kLength * (static_cast<float>(i) + 0.6f * draw.next()) / 6);
      // The modulo folds a tail back to the start and keeps the buffer at n samples. Mixing with
      // mix_into() could lengthen it and break the loop.
      for (std::size_t k = 0; k < b.size(); ++k) s[(at + k) % n] += b[k] * level;
    }
    Samples crackle = sounds::noise(kLength + 0.1f, 293);
    // The band starts and ends at the same centre, so the crackle has the same colour on both
    // sides of the seam.
    sounds::bandpass(crackle, 2500, 2500, 0.8f);
    sounds::close_loop(crackle, 0.1f);
    synth::mix_into(s, at_peak(crackle, 0.08f));
    return sounds::loop("explosion_loop", std::move(s), 0.8f);
  }();
  return clip;
}

ClipPtr explosion() {
  static const ClipPtr clip = [] {
    Samples s = sounds::noise(0.3f, 307);
    synth::highpass(s, 1000);
    sounds::decay(s, 0.003f, 0.05f);
    synth::normalize(s, 0.8f);
    Samples boom = sounds::noise(1.8f, 311, true);
    // Running the same filter twice doubles the steepness of its roll-off, leaving little but
    // rumble.
    synth::lowpass(boom, 250);
    synth::lowpass(boom, 250);
    sounds::shape(boom, {{0, 0}, {0.01f, 1}, {1.3f, 0.25f}, {1.8f, 0}});
    sounds::decay(boom, 0.05f, 0.5f);
    sounds::saturate(boom, 3);
    synth::mix_into(s, at_peak(boom, 1));
    Samples low = synth::render(Tone{.wave = Wave::Sine,
                                     .frequency = 60,
                                     .frequency_end = 25,
                                     .length = 0.1f,
                                     .envelope = {.attack = 0.003f, .release = 0.6f}});
    synth::mix_into(s, low, 0.7f);
    // Debris falling back.
    Draws draw(313);
    for (int i = 0; i < 18; ++i) {
      const float at = 0.2f + 1.0f * draw.next();
      Samples bit = sounds::noise(0.02f, draw.seed());
      sounds::bandpass(bit, 3000, 2000, 1.5f);
      sounds::decay(bit, 0, 0.005f);
      // Later debris is quieter: the peak is 0.275 at 0.2 s and 0.025 at 1.2 s. Start times have
      // to stay below 1.3 s, or the factor turns negative.
      synth::mix_into(s, at_peak(bit, 0.25f * (1.3f - at)), 1, at);
    }
    return sounds::one_shot("explosion", std::move(s), 0.9f);
  }();
  return clip;
}

}  // namespace sfx
