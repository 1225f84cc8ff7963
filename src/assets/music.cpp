// The music: the run's driving loop, the menus' calmer one and the game-over sting, all on
// the D "hirajoshi" scale (D, E, F, A, B flat) that gives them their Japanese colour. Each is
// a seamless loop from the sequencer, with an echo on its lead that wraps around the seam.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "assets/sound_recipes.h"
#include "assets/sounds_shaping.h"

namespace music::recipe {

using kilat::synth::Instrument;
using kilat::synth::Song;
using kilat::synth::Track;
using kilat::synth::Wave;
namespace synth = kilat::synth;

namespace {

// Each note held for a whole bar of `steps` steps.
std::string held_bars(std::initializer_list<std::string_view> notes, int steps) {
  // A note followed by steps - 1 dashes fills the bar: with 16 steps, "A3" and fifteen dashes. The
  // trailing space keeps the last dash apart from the next bar's note.
  std::string out;
  for (const std::string_view note : notes)
    out += std::string(note) + " " + synth::repeat("-", steps - 1) + " ";
  return out;
}

// The sustain is 0, so `decay` alone sets how long a hit sounds, and holding the note in the
// pattern would not lengthen it.
Instrument drum(Wave wave, float decay, float volume, float sweep = 1) {
  return {.wave = wave,
          .envelope = {.attack = 0.001f, .decay = decay, .sustain = 0, .release = 0.04f},
          .volume = volume,
          .sweep = sweep};
}

}  // namespace

/// The run's music, looped: driving, on a Japanese pentatonic scale, 128 beats a minute, 30 s.
sounds::Score run_loop() {
  // 16 bars at 128 beats a minute, 30 s: a phrase over D, B flat, F, A, and its answer, on
  // an 8-bar backing played twice.
  Song song{.tempo = 128, .steps_per_beat = 4, .steps = 128, .tracks = {}};
  song.tracks.push_back(
      {drum(Wave::Sine, 0.1f, 0.9f, 0.35f), "E3 . . . . . E3 . E3 . . . . . E3 ."});
  song.tracks.push_back(
      {drum(Wave::Noise, 0.12f, 0.4f), ". . . . C8 . . . . . . . C8 . . .", 0, 300});
  song.tracks.push_back(
      {drum(Wave::Triangle, 0.06f, 0.3f, 0.7f), ". . . . G3 . . . . . . . G3 . . ."});
  song.tracks.push_back(
      {drum(Wave::Noise, 0.03f, 0.2f), ". . B9 . . . B9 . . . B9 . . . B9 .", 0, 7000});
  song.tracks.push_back(
      {drum(Wave::Noise, 0.02f, 0.07f), synth::repeat(". B9 . B9 . B9 . B9", 2), 0, 7000});
  // Taiko fills at the end of every fourth bar.
  song.tracks.push_back(
      {drum(Wave::Sine, 0.2f, 0.6f, 0.5f), synth::repeat(synth::repeat(". . . . . . . .", 8), 3) +
                                               " " + ". . . . . . . . A2 . . A2 . . A2 A2"});
  const std::string bass_bars[] = {synth::repeat("D2 - D3 -", 4), synth::repeat("Bb1 - Bb2 -", 4),
                                   synth::repeat("F2 - F3 -", 4), synth::repeat("A1 - A2 -", 4)};
  std::string bass;
  for (const std::string& bar : bass_bars) bass += synth::repeat(bar, 2) + " ";
  song.tracks.push_back(
      {{.wave = Wave::Saw,
        .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.04f},
        .volume = 0.35f,
        .gate = 0.7f},
       bass,
       1000});
  const std::string arp_bars[] = {
      "D4 - A4 - D5 - E5 - A5 - E5 - D5 - A4 -", "Bb3 - F4 - Bb4 - D5 - F5 - D5 - Bb4 - F4 -",
      "F4 - A4 - D5 - E5 - A5 - E5 - D5 - A4 -", "A3 - E4 - A4 - Bb4 - E5 - Bb4 - A4 - E4 -"};
  std::string arp;
  for (const std::string& bar : arp_bars) arp += synth::repeat(bar, 2) + " ";
  song.tracks.push_back(
      {{.wave = Wave::Saw,
        .envelope = {.attack = 0.002f, .decay = 0.25f, .sustain = 0, .release = 0.05f},
        .volume = 0.16f},
       arp,
       2600});
  Track lead{{.wave = Wave::Square,
              .duty = 0.25f,
              .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f},
              .volume = 0.22f,
              .vibrato_rate = 5.5f,
              .vibrato_depth = 0.12f,
              .glide = 0.025f,
              .gate = 0.92f},
             "D5 - - - A4 - D5 - E5 - F5 - E5 - D5 - | A4 - - - - - - - . . F4 - A4 - Bb4 - | "
             "Bb4 - - - F5 - - - E5 - D5 - E5 - F5 - | D5 - - - - - - - . . D5 E5 F5 - A5 - | "
             "A5 - - - F5 - - - E5 - F5 - E5 - D5 - | A4 - - - - - - - F4 - A4 - D5 - E5 - | "
             "E5 - - - - - D5 - E5 - - - A5 - - - | E5 - - - - - - - . . . . . . . . | "
             "D6 - - - A5 - - - Bb5 - A5 - F5 - E5 - | D5 - - - - - - - D5 - E5 - F5 - A5 - | "
             "Bb5 - - - A5 - F5 - - - - - D5 - F5 - | A5 - - - Bb5 - A5 - F5 - - - E5 - F5 - | "
             "F5 - - - A5 - - - D6 - - - A5 - F5 - | E5 - - - F5 - E5 - D5 - - - A4 - - - | "
             "E5 - - - - - - - A5 - - - - - - - | E5 - D5 - E5 - - - - - - - . . . .",
             3500};
  return {.backing = std::move(song), .times = 2, .lead = std::move(lead), .delay_steps = 3};
}

/// The menus' music, looped: calmer and inviting.
sounds::Score menu_loop() {
  // 8 bars at 84 beats a minute, about 23 s: a flute over plucked strings and a soft pad that
  // go round a 4-bar backing twice.
  Song song{.tempo = 84, .steps_per_beat = 4, .steps = 64, .tracks = {}};
  const Instrument pad{.wave = Wave::Triangle,
                       .envelope = {.attack = 0.6f, .decay = 0, .sustain = 1, .release = 0.8f},
                       .volume = 0.11f,
                       .gate = 0.85f};
  song.tracks.push_back({pad, held_bars({"A3", "A3", "Bb3", "A3"}, 16), 2000});
  song.tracks.push_back({pad, held_bars({"D4", "C4", "D4", "C#4"}, 16), 2000});
  song.tracks.push_back({pad, held_bars({"F4", "F4", "F4", "E4"}, 16), 2000});
  song.tracks.push_back(
      {{.wave = Wave::Saw,
        .envelope = {.attack = 0.002f, .decay = 0.4f, .sustain = 0, .release = 0.1f},
        .volume = 0.18f},
       "D4 - A4 - D5 - E5 - F5 - E5 - D5 - A4 - | F4 - A4 - C5 - E5 - F5 - E5 - C5 - A4 - | "
       "Bb3 - F4 - Bb4 - D5 - F5 - D5 - Bb4 - F4 - | A3 - E4 - A4 - C#5 - E5 - C#5 - A4 - E4 -",
       2200});
  song.tracks.push_back(
      {{.wave = Wave::Triangle,
        .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.6f, .release = 0.2f},
        .volume = 0.3f,
        .gate = 0.9f},
       "D2 - - - - - - - D2 - - - A1 - - - | F2 - - - - - - - F2 - - - C2 - - - | "
       "Bb1 - - - - - - - Bb1 - - - F2 - - - | A1 - - - - - - - A1 - - - E2 - - -"});
  song.tracks.push_back({drum(Wave::Sine, 0.3f, 0.35f, 0.5f), "A2 . . . . . . . . . A2 . . . . ."});
  song.tracks.push_back(
      {drum(Wave::Noise, 0.05f, 0.05f), ". . B9 . . . B9 . . . B9 . . . B9 .", 0, 6000});
  Track flute{{.wave = Wave::Sine,
               .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.8f, .release = 0.15f},
               .volume = 0.25f,
               .vibrato_rate = 5,
               .vibrato_depth = 0.15f,
               .glide = 0.04f,
               .gate = 0.95f},
              "A4 - - - - - - - D5 - - - E5 - F5 - | E5 - - - - - - - C5 - - - A4 - - - | "
              "Bb4 - - - - - D5 - F5 - - - - - - - | E5 - - - D5 - - - - - - - . . . . | "
              "A5 - - - - - F5 - E5 - - - D5 - - - | C5 - - - - - A4 - C5 - E5 - F5 - - - | "
              "F5 - - - E5 - D5 - Bb4 - - - D5 - - - | E5 - - - - - - - . . . . . . . .",
              3000};
  return {.backing = std::move(song), .times = 2, .lead = std::move(flute), .delay_steps = 3};
}

/// The game-over screen's music, looped: a short sad sting that fades into a soft hold.
sounds::Score game_over() {
  // 4 bars at 66 beats a minute in eighths, about 14.5 s: a falling line over a struck low D,
  // then the chords alone, softly, until it comes round again.
  Song song{.tempo = 66, .steps_per_beat = 2, .steps = 32, .tracks = {}};
  const Instrument pad{.wave = Wave::Triangle,
                       .envelope = {.attack = 1.0f, .decay = 0, .sustain = 1, .release = 1.5f},
                       .volume = 0.12f,
                       .gate = 0.8f};
  song.tracks.push_back({pad, held_bars({"D4", "Bb3", "G3", "A3"}, 8), 1500});
  song.tracks.push_back({pad, held_bars({"F4", "D4", "Bb3", "C#4"}, 8), 1500});
  song.tracks.push_back({pad, held_bars({"A4", "F4", "D4", "E4"}, 8), 1500});
  song.tracks.push_back(
      {{.wave = Wave::Saw,
        .envelope = {.attack = 0.005f, .decay = 2.5f, .sustain = 0, .release = 0.5f},
        .volume = 0.3f},
       "D2 - - - - - - - . . . . . . . . . . . . . . . . . . . . . . . .",
       600});
  song.tracks.push_back(
      {{.wave = Wave::Saw,
        .envelope = {.attack = 0.002f, .decay = 0.6f, .sustain = 0, .release = 0.2f},
        .volume = 0.15f},
       ". . . . . . . . D4 . A3 . F3 . D3 . . . . . . . . . . . . . . . . .",
       1800});
  Track flute{{.wave = Wave::Sine,
               .envelope = {.attack = 0.06f, .decay = 0.3f, .sustain = 0.75f, .release = 0.4f},
               .volume = 0.45f,
               .vibrato_rate = 4.5f,
               .vibrato_depth = 0.18f,
               .glide = 0.06f,
               .gate = 0.9f},
              "A4 - F4 - E4 - D4 - | Bb3 - - - A3 - - - | . . . . . . . . | . . . . . . . .",
              2500};
  return {.backing = std::move(song), .times = 1, .lead = std::move(flute), .delay_steps = 1};
}

}  // namespace music::recipe
