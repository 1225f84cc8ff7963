// The bat's sounds: its wing beats and its death.
#include <cmath>
#include <cstdint>

#include "assets/sound_recipes.h"
#include "assets/sounds_shaping.h"

namespace sfx::recipe {

using kilat::synth::Tone;
using kilat::synth::Wave;
using sounds::at_peak;
using sounds::Samples;
namespace synth = kilat::synth;

/// A bat flying at the hero: a few wing beats, replayed while it flies.
Samples bat_fly() {
  // Four beats at 8 a second, every other one weaker, and a faint squeak.
  Samples s;
  for (int beat = 0; beat < 4; ++beat) {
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
  return sounds::one_shot(std::move(s), 0.7f);
}

/// A bat dies: a falling squeak and a puff.
Samples bat_death() {
  Samples s = synth::render(
      Tone{.wave = Wave::Sine,
           .frequency = 5200,
           .frequency_end = 1800,
           .vibrato_rate = 30,
           .vibrato_depth = 1,
           .length = 0.15f,
           .envelope = {.attack = 0.004f, .decay = 0.05f, .sustain = 0.7f, .release = 0.05f}});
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
  synth::mix_into(s, at_peak(puff, 0.6f), 1, 0.12f);
  return sounds::one_shot(std::move(s), 0.8f);
}

}  // namespace sfx::recipe
