// The bear's sounds: its attack, its hurt and its death.
#include <cmath>

#include "assets/sound_recipes.h"
#include "assets/sounds_shaping.h"

namespace sfx::recipe {

using kilat::synth::Tone;
using kilat::synth::Wave;
using sounds::at_peak;
using sounds::Samples;
namespace synth = kilat::synth;

/// A bear attacks: a growl.
Samples bear_attack() {
  // The growl is brought to peak 1 first, so the 0.5 and 0.45 given to the layers below are shares
  // of it.
  Samples s = at_peak(sounds::shout({.length = 0.6f,
                                     .breath = 0.02f,
                                     .pitch = {{0, 85}, {0.15f, 110}, {0.6f, 75}},
                                     .vowels = {{0, sounds::kVowelO}, {0.2f, sounds::kVowelA}},
                                     .growl = 1,
                                     .seed = 211}),
                      1);
  Samples roar = sounds::noise(0.6f, 223, true);
  synth::lowpass(roar, 500);
  // The roar swells by 0.08 s, stays near full until 0.35 s and is silent at 0.6 s, the length
  // given to the growl, so neither layer is cut short.
  sounds::shape(roar, {{0, 0}, {0.08f, 1}, {0.35f, 0.8f}, {0.6f, 0}});
  synth::mix_into(s, at_peak(roar, 0.5f));
  // The swipe of the paw.
  Samples swipe = sounds::noise(0.15f, 227);
  sounds::bandpass(swipe, 600, 2000, 1.2f);
  sounds::shape(swipe, {{0, 0}, {0.08f, 1}, {0.15f, 0}});
  // Starting at 0.25 s, the swipe is loudest at 0.33 s and over by 0.4 s, inside the growl.
  synth::mix_into(s, at_peak(swipe, 0.45f), 1, 0.25f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// A bear dies: a falling roar and a thud.
Samples bear_death() {
  Samples s = at_peak(
      sounds::shout(
          {.length = 0.9f,
           .breath = 0.02f,
           .pitch = {{0, 120}, {0.1f, 130}, {0.9f, 55}},
           .vowels = {{0, sounds::kVowelA}, {0.45f, sounds::kVowelO}, {0.9f, sounds::kVowelU}},
           .growl = 1,
           .seed = 229}),
      1);
  Samples thud = sounds::blast(0.6f, 233);
  synth::lowpass(thud, 400);
  // The thud starts 0.15 s before the 0.9 s cry is over, so the two overlap without a gap.
  synth::mix_into(s, at_peak(thud, 0.8f), 1, 0.75f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// An enemy takes a hit: a short smack.
Samples enemy_hurt() {
  Samples s = sounds::noise(0.09f, 251);
  sounds::bandpass(s, 1500, 900, 0.9f);
  sounds::decay(s, 0, 0.018f);
  synth::normalize(s, 1);
  // Nearly all of the thump is its release, 0.07 s against a length of 0.01 s, so it starts dying
  // away at once.
  Samples thump = synth::render(Tone{.wave = Wave::Sine,
                                     .frequency = 220,
                                     .frequency_end = 90,
                                     .length = 0.01f,
                                     .envelope = {.attack = 0.001f, .release = 0.07f}});
  synth::mix_into(s, thump, 0.8f);
  Samples crunch = sounds::noise(0.04f, 257);
  // Crushing adds harsh overtones, so the low-pass has to come after it to soften them.
  synth::bitcrush(crunch, 3, 6);
  synth::lowpass(crunch, 3000);
  sounds::decay(crunch, 0, 0.01f);
  synth::mix_into(s, at_peak(crunch, 0.3f), 1, 0.005f);
  return sounds::one_shot(std::move(s), 0.8f);
}

}  // namespace sfx::recipe
