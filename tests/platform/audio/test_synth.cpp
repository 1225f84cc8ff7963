// The sound kit: oscillator pitch, envelope shape, glides, determinism, effects that respect a
// loop's seam, and the sequencer's timing and seamless loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/synth.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using namespace synth;

// Renders tones, effects and songs into sample buffers and checks what can be measured in them
// instead of comparing against stored audio. Zero crossings stand in for pitch and the absolute
// peak for loudness, each taken over a range of frames. Most oscillator tests build a tone with
// steady(), render it and measure a window; the effects then change such buffers in place, and the
// music tests render whole songs through the same measures. Frame numbers are written out for
// 44100 frames a second, so 2205 is 50 ms and 4410 is 0.1 s; another sample rate would invalidate
// them.
constexpr float kRate = AudioClip::kSampleRate;

/// Sign changes between `begin` and `end` (frames).
int zero_crossings(const Samples& s, std::size_t begin, std::size_t end) {
  // Zero counts as not negative, so -1, 0, 1 is one crossing and not two. The caller keeps `end`
  // within the buffer.
  int count = 0;
  for (std::size_t i = begin + 1; i < end; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
  return count;
}

// An empty range gives 0. A result of exactly 0 means that every sample in the range is silent,
// which the rest and release checks rely on.
float loudest(const Samples& s, std::size_t begin, std::size_t end) {
  float peak = 0;
  for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

// With no attack, decay or release and a sustain of 1, the envelope leaves the wave alone, so
// crossings and peaks come from the oscillator only.
Tone steady(Wave wave, float hz, float seconds) {
  Tone tone;
  tone.wave = wave;
  tone.frequency = hz;
  tone.length = seconds;
  tone.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
  return tone;
}

TEST(SynthOscillator, EveryWaveCrossesZeroTwicePerCycle) {
  struct Case {
    Wave wave;
    float duty;
    float hz;
  };
  const Case cases[] = {
      {Wave::Sine, 0.5f, 110},    {Wave::Sine, 0.5f, 1500},    {Wave::Square, 0.5f, 440},
      {Wave::Square, 0.25f, 440}, {Wave::Square, 0.1f, 2000},  {Wave::Saw, 0.5f, 220},
      {Wave::Saw, 0.5f, 3000},    {Wave::Triangle, 0.5f, 330}, {Wave::Triangle, 0.5f, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.wave) << " duty " << c.duty << " at " << c.hz << " Hz");
    Tone tone = steady(c.wave, c.hz, 1.0f);
    tone.duty = c.duty;
    const Samples s = render(tone);
    ASSERT_EQ(s.size(), 44100u);
    // One second at 110 Hz should give 220 crossings. The tolerance of 2 covers a crossing that
    // falls on either end of the buffer.
    EXPECT_NEAR(zero_crossings(s, 0, s.size()), 2 * c.hz, 2);
    EXPECT_LE(loudest(s, 0, s.size()), 1.01f);
  }
}

TEST(SynthOscillator, GlideMovesThePitchFromStartToEnd) {
  Tone tone = steady(Wave::Sine, 200, 1.0f);
  tone.frequency_end = 800;
  const Samples s = render(tone);
  // 200 Hz times 4^t: 10.4 cycles in the first 50 ms, 38.6 in the last.
  EXPECT_NEAR(zero_crossings(s, 0, 2205), 20.7, 2);
  // Each cycle crosses twice, so the 38.65 cycles of the last 2205 frames make 77.3 crossings.
  EXPECT_NEAR(zero_crossings(s, s.size() - 2205, s.size()), 77.3, 3);

  tone.glide = 0.1f;  // reaches 800 Hz after 0.1 s and stays
  const Samples quick = render(tone);
  // Half a second at a constant 800 Hz is 400 cycles, or 800 crossings. Had the glide still taken
  // the whole second, this half would hold only about 577.
  EXPECT_NEAR(zero_crossings(quick, 22050, 44100), 800, 2);
}

TEST(SynthOscillator, VibratoWobblesAroundThePitch) {
  Tone tone = steady(Wave::Sine, 440, 1.0f);
  // Five wobbles a second make each one 8820 frames long, so a quarter is 2205 frames and the
  // third quarter runs from 4410 to 6615.
  tone.vibrato_rate = 5;
  tone.vibrato_depth = 1;
  const Samples s = render(tone);
  EXPECT_NEAR(zero_crossings(s, 0, s.size()), 880, 10);  // whole wobbles average out
  // Rising through the first quarter of a wobble, falling through the third.
  EXPECT_GT(zero_crossings(s, 0, 2205), zero_crossings(s, 4410, 6615));
}

TEST(SynthEnvelope, LevelAtItsKeyPoints) {
  // `t` counts from the start of the note and the release begins at `held`. At 0.2 s the decay is
  // halfway from 1 to 0.5, giving 0.75; at 1.2 s, with 1 s held, half of the 0.4 s release has
  // passed and 0.5 has dropped to 0.25.
  const Envelope adsr{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  // An attack of zero must give full level at once, at t = 0. Halfway through the decay the level
  // is 0.6, between 1 and 0.2.
  const Envelope sharp{.attack = 0, .decay = 0.1f, .sustain = 0.2f, .release = 0.1f};
  struct Case {
    Envelope envelope;
    float t;
    float held;
    float level;
  };
  const Case cases[] = {
      {adsr, 0.0f, 1.0f, 0.0f},
      {adsr, 0.05f, 1.0f, 0.5f},
      {adsr, 0.1f, 1.0f, 1.0f},
      {adsr, 0.2f, 1.0f, 0.75f},
      {adsr, 0.3f, 1.0f, 0.5f},
      {adsr, 0.9f, 1.0f, 0.5f},
      {adsr, 1.2f, 1.0f, 0.25f},
      {adsr, 1.4f, 1.0f, 0.0f},
      {adsr, 3.0f, 1.0f, 0.0f},
      {adsr, -0.1f, 1.0f, 0.0f},
      // Released during the attack: the release starts from the level reached.
      {adsr, 0.05f, 0.05f, 0.5f},
      {adsr, 0.25f, 0.05f, 0.25f},
      {adsr, 0.45f, 0.05f, 0.0f},
      {sharp, 0.0f, 1.0f, 1.0f},
      {sharp, 0.05f, 1.0f, 0.6f},
      {sharp, 1.05f, 1.0f, 0.1f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.envelope.level(c.t, c.held), c.level, 1e-5) << "t " << c.t << " held " << c.held;
}

TEST(SynthOscillator, SameSettingsGiveTheSameSamplesAndTheSeedChangesNoise) {
  for (const Wave wave : {Wave::Noise, Wave::PinkNoise}) {
    Tone tone = steady(wave, 44100, 0.2f);
    tone.seed = 7;
    const Samples first = render(tone);
    // The whole buffers are compared exactly, so any generator state carried over from one render
    // to the next would show here.
    EXPECT_EQ(render(tone), first);
    // Two silent buffers would also be equal; this makes sure there is noise to compare.
    EXPECT_GT(loudest(first, 0, first.size()), 0.3f);
    tone.seed = 8;
    EXPECT_NE(render(tone), first);
  }
}

TEST(SynthOscillator, NoiseFrequencySetsHowOftenItChanges) {
  const Samples low = render(steady(Wave::Noise, 441, 1.0f));
  int changes = 0;
  // At 441 Hz each noise value is held for about 100 frames, so one second has about 441 changes.
  // Counting unequal neighbours works because held samples repeat exactly.
  for (std::size_t i = 1; i < low.size(); ++i) changes += low[i] != low[i - 1] ? 1 : 0;
  EXPECT_NEAR(changes, 441, 2);
}

// ---------------------------------------------------------------- effects

/// A periodic buffer with something loud just before its end, so that whatever rings on must
/// wrap around to the start.
Samples periodic_loop() {
  const std::size_t n = 22050;
  Samples s(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / n;
    // Both sines make a whole number of cycles, 3 and 40, so the end of the buffer runs smoothly
    // into its start.
    s[i] = static_cast<float>(0.4 * std::sin(6.283185307 * 3 * x) +
                              0.2 * std::sin(6.283185307 * 40 * x));
  }
  // The raised stretch ends 200 frames before the seam. An echo of 0.03 s is 1323 frames, so its
  // repeat lands beyond the end and has to come back at the start.
  for (std::size_t i = n - 300; i < n - 200; ++i) s[i] += 0.5f;
  return s;
}

TEST(SynthEffects, LoopEdgeGivesTheSteadyStateOfEndlessRepetition) {
  struct Case {
    const char* name;
    void (*apply)(Samples&, Edge);
  };
  // The 0.7 s echo is 30870 frames against a loop of 22050, so its delay wraps past a whole loop
  // and lands 8820 frames further on.
  const Case cases[] = {
      {"lowpass 300 Hz", [](Samples& s, Edge e) { lowpass(s, 300, e); }},
      {"lowpass 1 Hz", [](Samples& s, Edge e) { lowpass(s, 1, e); }},
      {"highpass 100 Hz", [](Samples& s, Edge e) { highpass(s, 100, e); }},
      {"highpass 1 Hz", [](Samples& s, Edge e) { highpass(s, 1, e); }},
      {"echo", [](Samples& s, Edge e) { echo(s, 0.03f, 0.4f, 0.5f, e); }},
      {"echo longer than the loop", [](Samples& s, Edge e) { echo(s, 0.7f, 0.3f, 0.5f, e); }},
  };
  const Samples loop = periodic_loop();
  const std::size_t n = loop.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference: many repetitions from silence; the last one has forgotten the start.
    constexpr std::size_t kCopies = 12;
    Samples endless;
    for (std::size_t k = 0; k < kCopies; ++k)
      endless.insert(endless.end(), loop.begin(), loop.end());
    // An open edge may lengthen the buffer, as the echo does. The comparison therefore finds the
    // last repetition by its offset, 11 * n, and not by counting back from the end.
    c.apply(endless, Edge::Open);
    Samples looped = loop;
    c.apply(looped, Edge::Loop);
    // A looped effect must keep the length, or the loop would no longer repeat in time.
    ASSERT_EQ(looped.size(), n);
    float worst = 0;
    for (std::size_t i = 0; i < n; ++i)
      worst = std::max(worst, std::fabs(looped[i] - endless[(kCopies - 1) * n + i]));
    EXPECT_LT(worst, 2e-3f);
  }
}

TEST(SynthEffects, EchoRepeatsAtItsDelayAndOpenEdgeLengthensTheSound) {
  // A single sample of 1 makes every echo readable as one value: 0.5 after 4410 frames and 0.25
  // after 8820, with zero beside them.
  Samples s(100, 0.0f);
  s[0] = 1;
  echo(s, 0.1f, 0.5f, 0.5f);
  // Halving is about 6 dB, so ten echoes reach 60 dB. The check is an ASSERT because the lines
  // below read far beyond the 100 frames the buffer began with.
  ASSERT_GT(s.size(), 4410u * 9);  // until 60 dB down: ten echoes
  EXPECT_FLOAT_EQ(s[0], 1.0f);
  EXPECT_FLOAT_EQ(s[4410], 0.5f);
  EXPECT_FLOAT_EQ(s[8820], 0.25f);
  EXPECT_FLOAT_EQ(s[4411], 0.0f);
}

TEST(SynthEffects, BitcrushQuantisesAndHolds) {
  Samples s = render(steady(Wave::Sine, 100, 0.1f));
  bitcrush(s, 2, 4);
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i] * 2, std::round(s[i] * 2)) << i;  // steps of 0.5
    // `i - i % 4` is the first frame of the group of four: frame 7 must equal frame 4.
    EXPECT_EQ(s[i], s[i - i % 4]) << i;
  }
}

TEST(SynthEffects, LowpassSweepDarkensAsItGoes) {
  Tone tone = steady(Wave::Noise, 44100, 1.0f);
  Samples s = render(tone);
  lowpass_sweep(s, 8000, 100);
  // Takes out slow drift, which could hold the darkened noise on one side of zero and distort the
  // crossing count.
  highpass(s, 20);
  // Fewer crossings as the cutoff falls.
  EXPECT_GT(zero_crossings(s, 0, 4410), 3 * zero_crossings(s, 39690, 44100));
}

TEST(SynthEffects, NormalizeMixAndConcat) {
  // The loudest absolute value is 0.2, so reaching 0.8 takes a gain of 4, applied to every sample
  // with its sign kept: 0.1 becomes 0.4.
  Samples quiet = {0.1f, -0.2f, 0.05f};
  normalize(quiet, 0.8f);
  EXPECT_FLOAT_EQ(quiet[1], -0.8f);
  EXPECT_FLOAT_EQ(quiet[0], 0.4f);
  // Silence has a peak of 0, from which no gain can be worked out; it must come back unchanged. A
  // NaN would fail the comparison, since it equals nothing.
  Samples nothing(4, 0.0f);
  normalize(nothing);
  EXPECT_EQ(nothing, Samples(4, 0.0f));

  Samples bed(44, 0.5f);
  // Ten frames placed at frame 40 end at 50, so the bed of 44 grows. Frame 40 becomes 0.5 + 1 *
  // 0.5 = 1, while frame 49, past the old end, holds only the added 0.5.
  mix_into(bed, std::vector<float>(10, 1.0f), 0.5f, 40.0f / kRate);  // runs past the end
  ASSERT_EQ(bed.size(), 50u);
  EXPECT_FLOAT_EQ(bed[39], 0.5f);
  EXPECT_FLOAT_EQ(bed[40], 1.0f);
  EXPECT_FLOAT_EQ(bed[49], 0.5f);

  const ClipPtr clip = make_clip("a", {1, 2});
  EXPECT_EQ(concat({clip->samples(), std::vector<float>{3}, silence(2 / kRate)}),
            (Samples{1, 2, 3, 0, 0}));
}

// ---------------------------------------------------------------- music

TEST(SynthMusic, NoteNamesToFrequencies) {
  struct Case {
    const char* name;
    float hz;  // 0: not a note
  };
  // A#3 and Bb3 are one pitch. The octave number belongs to the letter before the flat is applied,
  // so Cb4 is the semitone below C4 and not one near the top of octave 4.
  const Case cases[] = {{"A4", 440.0f},
                        {"C4", 261.6256f},
                        {"A#3", 233.0819f},
                        {"Bb3", 233.0819f},
                        {"c#5", 554.3653f},
                        {"B0", 30.8677f},
                        {"Cb4", 246.9417f},
                        {"G9", 12543.85f},
                        {"H4", 0},
                        {"A", 0},
                        {"", 0},
                        {"A#", 0},
                        {"A10", 0},
                        {"Ax4", 0},
                        {"4A", 0}};
  for (const Case& c : cases) {
    const std::optional<float> hz = note_frequency(c.name);
    if (c.hz == 0) {
      EXPECT_FALSE(hz.has_value()) << c.name;
    } else {
      ASSERT_TRUE(hz.has_value()) << c.name;
      // The tolerance is relative because the range is wide: about 0.0003 Hz for B0 but 0.125 Hz
      // for G9.
      EXPECT_NEAR(*hz, c.hz, c.hz * 1e-5) << c.name;
    }
  }
}

// Full sustain at volume 0.5 keeps a held note peaking near 0.5. The 5 ms attack is about 220
// frames, and `release` decides how long the note rings after its last step.
Instrument sine_instrument(float release) {
  Instrument i;
  i.wave = Wave::Sine;
  i.volume = 0.5f;
  i.envelope = {.attack = 0.005f, .decay = 0, .sustain = 1, .release = release};
  return i;
}

TEST(SynthMusic, NotesSoundOnTheirStepsAndHoldsLengthenThem) {
  Song song;  // 120 beats a minute, 4 steps a beat: 0.125 s a step
  // The bar line takes no time: eight steps of 0.125 s make the 44100 frames expected below. The
  // hold extends C4 over steps 1 and 2, so its release starts at step 3.
  song.tracks.push_back({sine_instrument(0.05f), ". C4 - . | . . . .", 0, 0});
  const Samples s = render(song);
  const std::size_t step = 5512;
  ASSERT_EQ(s.size(), 44100u);
  EXPECT_EQ(loudest(s, 0, step), 0.0f);
  EXPECT_GT(loudest(s, step + 300, 3 * step), 0.45f);
  EXPECT_GT(loudest(s, 3 * step, 3 * step + 100), 0.3f);   // releasing
  // The 50 ms release lasts 2205 frames; 2300 leaves a small margin for the step length, rounded
  // down from 5512.5.
  EXPECT_EQ(loudest(s, 3 * step + 2300, s.size()), 0.0f);  // 50 ms later, silent
}

TEST(SynthMusic, PatternsCycleToFillTheSong) {
  // The three closing rests outlast the 0.05 s release, so nothing rings from one pass into the
  // next and both passes can match.
  const std::string bar = "C4 . E4 - G4 . . .";
  Song cycled;
  cycled.steps = 16;
  cycled.tracks.push_back({sine_instrument(0.05f), bar, 0, 0});
  Song written = cycled;
  // With `steps` at 0 the length follows from the written notes, here two bars, and must match the
  // 16 steps set above.
  written.steps = 0;
  written.tracks[0].notes = repeat(bar, 2);
  const Samples a = render(cycled);
  ASSERT_EQ(a.size(), 88200u);
  EXPECT_EQ(render(written), a);
  for (std::size_t i = 0; i < 44100; ++i) ASSERT_NEAR(a[i], a[i + 44100], 1e-6) << i;
}

TEST(SynthMusic, LoopEndJoinsItsStartWithoutAClick) {
  Song song;
  // The last note is held to the very end; its release must ring on at the start.
  song.tracks.push_back({sine_instrument(0.3f), ". . . . C3 - - -", 0, 0});
  Instrument hat;
  hat.wave = Wave::Noise;
  hat.envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0, .release = 0.2f};
  song.tracks.push_back({hat, ". . . . . . . C9", 0, 2000});
  const ClipPtr clip = song_clip("loop", song, 0.8f);
  const std::span<const float> s = clip->samples();
  ASSERT_EQ(s.size(), 44100u);
  // The first four steps are rests, so sound in the first 50 ms can only be a release carried
  // round from the end.
  EXPECT_GT(loudest(Samples(s.begin(), s.begin() + 2205), 0, 2205), 0.2f);
  float steepest = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    steepest = std::max(steepest, std::fabs(s[i] - s[i - 1]));
  // The step from the last sample to the first may be no larger than the steepest one inside the
  // clip; a larger one would be heard as a click.
  EXPECT_LE(std::fabs(s.front() - s.back()), steepest);
  EXPECT_NEAR(loudest(Samples(s.begin(), s.end()), 0, s.size()), 0.8f, 1e-5);
}

TEST(SynthMusic, RenderingIsDeterministic) {
  Song song;
  song.tempo = 140;
  Instrument lead;
  lead.glide = 0.05f;
  lead.vibrato_rate = 6;
  lead.vibrato_depth = 0.3f;
  Instrument kick = sine_instrument(0.1f);
  kick.sweep = 0.25f;
  Instrument snare;
  snare.wave = Wave::PinkNoise;
  snare.envelope.sustain = 0;
  song.tracks.push_back({lead, "E5 - D#5 E5 B4 - . G4", 3000, 0});
  song.tracks.push_back({kick, "C3 . . . C3 . . .", 0, 0});
  song.tracks.push_back({snare, ". . C8 . . . C8 .", 0, 200});
  // Glide, vibrato, sweep and pink noise are combined so that the settings that vary over time are
  // all compared sample for sample.
  EXPECT_EQ(render(song), render(song));
}

TEST(SynthMusic, UnknownNoteIsLoggedAndRests) {
  testing::LogCapture capture;
  Song song;
  // The hold after the unknown note has nothing to lengthen, so both steps must stay silent while
  // rendering carries on.
  song.tracks.push_back({sine_instrument(0.01f), "H4 -", 0, 0});
  const Samples s = render(song);
  EXPECT_TRUE(capture.contains("unknown note \"H4\""));
  EXPECT_EQ(loudest(s, 0, s.size()), 0.0f);
}

}  // namespace
}  // namespace kilat
