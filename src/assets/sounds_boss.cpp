// The boss's sounds and its electric ball's: flight, hits, shots, charge and explosions.
#include <cmath>
#include <numbers>

#include "assets/sound_recipes.h"
#include "assets/sounds_shaping.h"

namespace sfx::recipe {

using kilat::synth::Tone;
using kilat::synth::Wave;
using sounds::at_peak;
using sounds::Draws;
using sounds::Samples;

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace
namespace synth = kilat::synth;

/// The boss hovering, looped: a low, throbbing drone.
Samples boss_fly_loop() {
  // Two seconds: whole half-hertz partials and a 6 Hz wing throb repeat exactly; the buzz is
  // joined.
  constexpr float kLength = 2.0f;
  // At 55 Hz two seconds hold 110 whole cycles, and the fifth's 82.5 Hz makes 165. A one-second
  // loop would cut the fifth in mid-cycle and click.
  Samples s = sounds::hum(kLength, 55, 14);
  Samples fifth = sounds::hum(kLength, 82.5f, 6);
  synth::mix_into(s, fifth, 0.35f);
  // The extra 0.1 s is the same stretch that close_loop is given to join the ends with, so change
  // both numbers together.
  Samples buzz = sounds::noise(kLength + 0.1f, 263, true);
  synth::lowpass(buzz, 400);
  sounds::close_loop(buzz, 0.1f);
  synth::normalize(s, 1);
  synth::mix_into(s, at_peak(buzz, 0.6f));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sounds::kRate;
    // The gain swings between 0.3 and 1. Twelve whole throbs fit in two seconds, so it ends where
    // it began, and coming after the mix it moves drone and buzz together.
    s[i] *= static_cast<float>(0.65 + 0.35 * std::sin(2 * kPi * 6 * t));
  }
  return sounds::loop(std::move(s), 0.7f);
}

/// The boss takes a hit: a metallic clank and a snarl.
Samples boss_hurt() {
  // The partials are not whole multiples of the lowest (1187 / 523 is about 2.27), which makes the
  // ring metallic instead of a clear note.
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
  // Clank and click are levelled together to the snarl's own 0.8, and the snarl waits 0.05 s so
  // that the strike is heard first.
  synth::normalize(s, 0.8f);
  synth::mix_into(s, at_peak(snarl, 0.8f), 1, 0.05f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// An electric ball leaves the boss: a zap.
Samples boss_shot() {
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
  // Cutting the lows after the crush keeps the sizzle clear of the sine's 600 to 150 Hz. It also
  // lasts 0.1 s longer than the 0.2 s given to the tones.
  synth::highpass(sizzle, 2000);
  sounds::shape(sizzle, {{0, 0}, {0.005f, 1}, {0.3f, 0}});
  synth::mix_into(s, at_peak(sizzle, 0.35f));
  return sounds::one_shot(std::move(s), 0.85f);
}

/// An electric ball charging by the boss: a rising buzz, replayed while it charges.
Samples electric_ball() {
  constexpr float kLength = 0.6f;
  Samples s =
      synth::render(Tone{.wave = Wave::Saw,
                         .frequency = 110,
                         .frequency_end = 220,
                         .length = kLength,
                         .envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0}});
  // The saw is dulled before the whine joins, since the whine climbs to 1600 Hz, past this cutoff.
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
    // The square root pushes even draws from 0 to 1 towards the end: a draw of 0.25 lands at 0.285
    // s, so about a quarter of the sparks fall in the first half. The 0.95 leaves the last one
    // room to finish before 0.6 s.
    const float at = kLength * std::sqrt(draw.next()) * 0.95f;
    Samples spark = sounds::noise(0.008f, draw.seed());
    sounds::bandpass(spark, 4000, 3000, 1.2f);
    sounds::decay(spark, 0, 0.003f);
    synth::mix_into(s, at_peak(spark, 0.5f * draw.next() + 0.2f), 1, at);
  }
  // Both tones hold their level to the end with no release, so this shape gives the swell and the
  // fade, sparks included.
  sounds::shape(s, {{0, 0}, {0.5f, 1}, {kLength, 0}});
  return sounds::one_shot(std::move(s), 0.75f);
}

/// The dying boss, looped: a rattle of small blasts.
Samples explosion_loop() {
  // Blasts that ring past the end carry on at the start.
  constexpr float kLength = 2.0f;
  const std::size_t n = synth::frames(kLength);
  Samples s(n, 0.0f);
  Draws draw(283);
  for (int i = 0; i < 6; ++i) {
    // Size, seed, level and start are drawn in this order from one seeded sequence; an added or
    // moved draw changes the blasts after it.
    const float size = 0.6f + 0.5f * draw.next();
    const Samples b = sounds::blast(size, draw.seed());
    const float level = 0.6f + 0.4f * draw.next();
    // Each blast starts in the first 60% of its own third of a second: for i = 2 and a draw of
    // 0.5, at 2 * 2.3 / 6, about 0.77 s. The rattle is uneven but leaves no long hole.
    const std::size_t at =
        synth::frames(kLength * (static_cast<float>(i) + 0.6f * draw.next()) / 6);
    // The remainder keeps the loop at n samples: a blast starting at 1.8 s puts its sound from 2.1
    // s at 0.1 s.
    for (std::size_t k = 0; k < b.size(); ++k) s[(at + k) % n] += b[k] * level;
  }
  Samples crackle = sounds::noise(kLength + 0.1f, 293);
  sounds::bandpass(crackle, 2500, 2500, 0.8f);
  sounds::close_loop(crackle, 0.1f);
  synth::mix_into(s, at_peak(crackle, 0.08f));
  return sounds::loop(std::move(s), 0.8f);
}

/// The boss's last explosion: a big boom.
Samples explosion() {
  Samples s = sounds::noise(0.3f, 307);
  synth::highpass(s, 1000);
  sounds::decay(s, 0.003f, 0.05f);
  synth::normalize(s, 0.8f);
  Samples boom = sounds::noise(1.8f, 311, true);
  synth::lowpass(boom, 250);
  // A second pass makes the cut steeper, leaving little but the deep rumble.
  synth::lowpass(boom, 250);
  sounds::shape(boom, {{0, 0}, {0.01f, 1}, {1.3f, 0.25f}, {1.8f, 0}});
  sounds::decay(boom, 0.05f, 0.5f);
  // Saturating after the fades drives the loud start hardest and adds overtones to it, while the
  // quiet tail stays cleaner.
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
    // Later debris is quieter: level 0.275 at 0.2 s, 0.025 at 1.2 s. The start must stay below 1.3
    // s, or the level would drop to zero and turn negative.
    synth::mix_into(s, at_peak(bit, 0.25f * (1.3f - at)), 1, at);
  }
  return sounds::one_shot(std::move(s), 0.9f);
}

}  // namespace sfx::recipe
