// The sounds of the run screens and the menus.
#include "assets/sound_recipes.h"
#include "assets/sounds_shaping.h"

namespace sfx::recipe {

using kilat::synth::Tone;
using kilat::synth::Wave;
using sounds::at_peak;
using sounds::Samples;
namespace synth = kilat::synth;

namespace {

// A soft chime: a sine with a little of its octave and twelfth.
Samples chime(float hz, float tau) {
  // After four time constants the fundamental is down to about 2%, and bell's closing fade removes
  // the rest. The upper partials die sooner, so the chime starts bright and ends as nearly a pure
  // sine.
  return sounds::bell(4 * tau, 0.003f,
                      {{hz, 1, tau}, {2 * hz, 0.25f, 0.5f * tau}, {3 * hz, 0.1f, 0.3f * tau}});
}

}  // namespace

/// A potion drunk: a gulp and a healing shimmer.
Samples potion() {
  Samples s;
  for (const float at : {0.0f, 0.14f}) {
    Samples gulp = synth::render(Tone{.wave = Wave::Sine,
                                      .frequency = 420,
                                      .frequency_end = 170,
                                      .length = 0.05f,
                                      .envelope = {.attack = 0.004f, .release = 0.03f}});
    synth::mix_into(s, gulp, 0.9f, at);
  }
  const float notes[] = {1174.7f, 1396.9f, 1760.0f};  // D, F, A: a healing rise
  // The notes start at 0.26, 0.33 and 0.40 s. Each chime lasts 0.72 s, so they ring together as a
  // chord.
  float at = 0.26f;
  for (const float hz : notes) {
    synth::mix_into(s, chime(hz, 0.18f), 0.4f, at);
    at += 0.07f;
  }
  // Each noise layer in these recipes has its own fixed seed, so a recipe sounds the same at every
  // render and no two layers share a waveform.
  Samples sparkle = sounds::noise(0.5f, 401);
  synth::highpass(sparkle, 6000);
  // The peak at 0.15 s falls 0.41 s into the sound, just after the last note enters.
  sounds::shape(sparkle, {{0, 0}, {0.15f, 1}, {0.5f, 0}});
  // Levelled after the high-pass and the envelope, which both change the peak, so that 0.1 holds
  // against the chimes.
  synth::mix_into(s, at_peak(sparkle, 0.1f), 1, 0.26f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// The bubble shield rises: a watery bloop.
Samples bubble() {
  Samples s = synth::render(Tone{.wave = Wave::Sine,
                                 .frequency = 250,
                                 .frequency_end = 900,
                                 .vibrato_rate = 18,
                                 .vibrato_depth = 0.4f,
                                 .length = 0.14f,
                                 .envelope = {.attack = 0.01f, .release = 0.06f}});
  Samples small = synth::render(Tone{.wave = Wave::Sine,
                                     .frequency = 400,
                                     .frequency_end = 1300,
                                     .length = 0.08f,
                                     .envelope = {.attack = 0.005f, .release = 0.05f}});
  // The second bloop enters at 0.12 s, just before the first one's 0.14 s are over, so the two run
  // into each other.
  synth::mix_into(s, small, 0.6f, 0.12f);
  // The partials at 1200 and 1204 Hz start in phase and drift apart four times a second,
  // cancelling first after 0.125 s. That beat makes the glow shimmer.
  Samples glow =
      sounds::bell(0.5f, 0.05f, {{1200, 1, 0.15f}, {1204, 1, 0.15f}, {1800, 0.3f, 0.1f}});
  synth::mix_into(s, glow, 0.25f, 0.15f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// The hero revives: a rising, bright swell.
Samples revive() {
  Samples s;
  // D, E, F, A, B flat over two octaves, climbing.
  const float notes[] = {293.7f, 329.6f, 349.2f, 440.0f, 466.2f, 587.3f,
                         659.3f, 698.5f, 880.0f, 932.3f, 1174.7f};
  float at = 0;
  for (const float hz : notes) {
    synth::mix_into(s, chime(hz, 0.25f), 0.3f, at);
    // Eleven notes 0.055 s apart put the last one at 0.55 s, the moment the held chord below
    // begins. Changing the spacing or the number of notes means moving the chord too.
    at += 0.055f;
  }
  for (const float hz : {587.3f, 880.0f, 1174.7f})
    synth::add_tone(Tone{.wave = Wave::Triangle,
                         .frequency = hz,
                         .vibrato_rate = 5,
                         .vibrato_depth = 0.08f,
                         .length = 0.5f,
                         .envelope = {.attack = 0.25f, .decay = 0, .sustain = 1, .release = 0.45f},
                         .volume = 0.2f},
                    s, synth::frames(0.55f));
  Samples riser = sounds::noise(0.9f, 409);
  // The centre climbs for the whole 0.9 s, but the envelope peaks at 0.6 s, when it has reached
  // about 3300 Hz, shortly after the chord enters.
  sounds::bandpass(riser, 1000, 6000, 1.0f);
  sounds::shape(riser, {{0, 0}, {0.6f, 1}, {0.9f, 0}});
  synth::mix_into(s, at_peak(riser, 0.15f));
  // Applied to the finished mix, so that every layer echoes, and before one_shot, which trims the
  // quiet end of the echoes.
  synth::echo(s, 0.15f, 0.3f, 0.25f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// A blood splash pops in on the game-over screen: a wet splat.
Samples blood_splat() {
  Samples s = sounds::noise(0.2f, 419);
  synth::lowpass(s, 1500);
  // The first 3 ms stay at full level, which gives the splat a hard front before it dies away.
  sounds::decay(s, 0.003f, 0.04f);
  // Brought back to full scale after filtering, so that the levels of the thud and droplets are
  // relative to a splat of 1.
  synth::normalize(s, 1);
  Samples thud = synth::render(Tone{.wave = Wave::Sine,
                                    .frequency = 140,
                                    .frequency_end = 60,
                                    .length = 0.01f,
                                    .envelope = {.attack = 0.001f, .release = 0.08f}});
  synth::mix_into(s, thud, 0.6f);
  // Droplets landing after it.
  const float drops[][2] = {{0.06f, 0.35f}, {0.1f, 0.25f}, {0.15f, 0.18f}};
  for (const auto& drop : drops) {
    Samples d = synth::render(Tone{.wave = Wave::Sine,
                                   .frequency = 900,
                                   .frequency_end = 300,
                                   .length = 0.01f,
                                   .envelope = {.attack = 0.001f, .release = 0.015f}});
    synth::mix_into(s, d, drop[1], drop[0]);
  }
  return sounds::one_shot(std::move(s), 0.8f);
}

/// A button press: a soft click.
Samples button_click() {
  Samples s = synth::render(Tone{.wave = Wave::Sine,
                                 .frequency = 1500,
                                 .frequency_end = 900,
                                 .length = 0.005f,
                                 .envelope = {.attack = 0.001f, .release = 0.03f}});
  Samples click = sounds::noise(0.02f, 421);
  sounds::bandpass(click, 3000, 3000, 2.0f);
  // The 20 ms of noise span five time constants, so less than 1% is left when the closing fade
  // takes over.
  sounds::decay(click, 0, 0.004f);
  synth::mix_into(s, at_peak(click, 0.5f));
  return sounds::one_shot(std::move(s), 0.7f);
}

/// The start button of the main menu: a taiko hit and a swish.
Samples start_game() {
  // A taiko drum: a falling low body and the slap of its skin.
  Samples s = synth::render(Tone{.wave = Wave::Sine,
                                 .frequency = 110,
                                 .frequency_end = 55,
                                 .glide = 0.15f,
                                 .length = 0.01f,
                                 .envelope = {.attack = 0.002f, .release = 0.6f}});
  // Starts as the 0.01 s body ends and works on top of the envelope's release, so the drum dies
  // away faster than the release alone would let it.
  sounds::decay(s, 0.01f, 0.18f);
  // After the decay, so that the loud hit gains the most overtones and the tail stays closer to a
  // sine. Half-level samples rise to about 0.79 of the peak, which also makes the drum seem to
  // ring longer.
  sounds::saturate(s, 2);
  Samples skin = sounds::noise(0.12f, 431);
  sounds::bandpass(skin, 400, 250, 1.0f);
  sounds::decay(skin, 0, 0.03f);
  synth::mix_into(s, at_peak(skin, 0.6f));
  Samples swish = sounds::noise(0.3f, 433);
  sounds::bandpass(swish, 1000, 5000, 1.3f);
  sounds::shape(swish, {{0, 0}, {0.2f, 1}, {0.3f, 0}});
  // Starting at 0.05 s, the swish peaks at 0.25 s, and the chime follows at 0.3 s as it dies out.
  synth::mix_into(s, at_peak(swish, 0.4f), 1, 0.05f);
  synth::mix_into(s, chime(1174.7f, 0.25f), 0.25f, 0.3f);
  return sounds::one_shot(std::move(s), 0.85f);
}

/// A menu screen closes: a short falling swish.
Samples menu_close() {
  Samples s = sounds::noise(0.22f, 439);
  sounds::bandpass(s, 3500, 700, 1.5f);
  // The quick rise to 0.05 s leaves most of the downward sweep to be heard during the fade; at the
  // peak the centre is still near 2400 Hz.
  sounds::shape(s, {{0, 0}, {0.05f, 1}, {0.22f, 0}});
  synth::normalize(s, 1);
  Samples tick = synth::render(Tone{.wave = Wave::Sine,
                                    .frequency = 400,
                                    .frequency_end = 200,
                                    .length = 0.01f,
                                    .envelope = {.attack = 0.002f, .release = 0.06f}});
  // The tick lands while the swish is down to about 0.4 of its envelope, so it is heard as the
  // closing touch.
  synth::mix_into(s, tick, 0.5f, 0.15f);
  return sounds::one_shot(std::move(s), 0.75f);
}

/// A purchase goes through: a coin chime.
Samples purchase() {
  // The upper partials of both coins lie at about 2.76 and 5.4 times the lowest one. Such ratios,
  // which are not whole numbers, make the sound metallic; keep them when changing the pitch.
  Samples s =
      sounds::bell(0.4f, 0.001f, {{987.8f, 1, 0.1f}, {2726, 0.3f, 0.05f}, {5334, 0.15f, 0.03f}});
  Samples second =
      sounds::bell(0.8f, 0.001f, {{1318.5f, 1, 0.3f}, {3639, 0.3f, 0.12f}, {7120, 0.12f, 0.05f}});
  // The higher coin enters while the first still rings, and its main partial decays three times as
  // slowly, so it carries the end.
  synth::mix_into(s, second, 1, 0.08f);
  Samples click = sounds::noise(0.015f, 443);
  synth::highpass(click, 3000);
  sounds::decay(click, 0, 0.003f);
  synth::mix_into(s, at_peak(click, 0.4f));
  return sounds::one_shot(std::move(s), 0.8f);
}

/// A mission reward claimed: a short fanfare.
Samples claim_reward() {
  Samples s;
  const float run[] = {587.3f, 698.5f, 880.0f};  // D, F, A, then the held D and A above
  float at = 0;
  for (const float hz : run) {
    synth::add_tone(
        Tone{.wave = Wave::Square,
             .frequency = hz,
             .duty = 0.25f,
             .length = 0.06f,
             .envelope = {.attack = 0.003f, .decay = 0.03f, .sustain = 0.7f, .release = 0.03f},
             .volume = 0.5f},
        s, synth::frames(at));
    at += 0.08f;
  }
  // After three steps of 0.08 s, at is 0.24, so both held notes begin together right where the run
  // leaves off.
  for (const float hz : {880.0f, 1174.7f})
    synth::add_tone(
        Tone{.wave = Wave::Square,
             .frequency = hz,
             .duty = 0.25f,
             .vibrato_rate = 6,
             .vibrato_depth = 0.12f,
             .length = 0.4f,
             .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.2f},
             .volume = 0.4f},
        s, synth::frames(at));
  // Softens the square waves' upper harmonics before the echo, so that the repeats are made from
  // the softened sound.
  synth::lowpass(s, 4000);
  synth::echo(s, 0.12f, 0.25f, 0.2f);
  return sounds::one_shot(std::move(s), 0.8f);
}

/// A purchase refused: a low double buzz.
Samples denied() {
  Samples s;
  for (const float at : {0.0f, 0.15f}) {
    // The fundamentals beat only twice a second, too slowly to notice within 0.09 s, but their
    // fifth harmonics beat ten times a second, which roughens the buzz.
    for (const float hz : {150.0f, 148.0f})
      synth::add_tone(
          Tone{.wave = Wave::Square,
               .frequency = hz,
               .length = 0.09f,
               .envelope = {.attack = 0.003f, .decay = 0.02f, .sustain = 0.8f, .release = 0.02f},
               .volume = 0.5f},
          s, synth::frames(at));
  }
  // Keeps roughly the first ten harmonics of 150 Hz, enough for a buzz without a sharp edge.
  synth::lowpass(s, 1500);
  return sounds::one_shot(std::move(s), 0.75f);
}

}  // namespace sfx::recipe
