// The game's sounds and music: every clip in range, at its level, of a length that fits its use,
// silent at the ends of one-shots and seamless at the seam of loops; made once; and the soul
// pickup's sound even when restarted every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sounds.h"
#include "platform/audio/mixer.h"
#include "support/log_capture.h"

namespace {

using sfx::Kind;
using sfx::Listed;

float peak_of(std::span<const float> s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  return peak;
}

// Root mean square of the steps between neighbouring samples: how fast the sound moves.
float step_rms(std::span<const float> s) {
  double sum = 0;
  for (std::size_t i = 1; i < s.size(); ++i) sum += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
  return s.size() > 1 ? static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() - 1)))
                      : 0.0f;
}

TEST(Sounds, EveryClipIsInRangeAtItsLevelAndOfAFittingLength) {
  std::set<std::string_view> names;
  // A piece of music promises its length before it is rendered; a broken promise is logged.
  kilat::testing::LogCapture log;
  for (const Listed& c : sfx::every_sound()) {
    SCOPED_TRACE(c.name);
    const kilat::ClipPtr clip = c.clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_TRUE(names.insert(c.name).second) << "two clips are named " << c.name;
    const std::span<const float> s = clip->samples();
    ASSERT_GT(s.size(), 0u);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }));
    const float peak = peak_of(s);
    if (c.kind == Kind::Music) {
      EXPECT_GE(peak, 0.45f);
      EXPECT_LE(peak, 0.62f);
    } else {
      EXPECT_GE(peak, 0.65f);
      EXPECT_LE(peak, 0.92f);
    }
    EXPECT_GE(clip->duration(), c.shortest);
    EXPECT_LE(clip->duration(), c.longest);
  }
  EXPECT_FALSE(log.contains("samples long instead of"));
}

TEST(Sounds, OneShotsStartAndEndOnSilence) {
  constexpr std::size_t kEdge = 10;  // about a quarter of a millisecond
  for (const Listed& c : sfx::every_sound()) {
    if (c.kind != Kind::OneShot) continue;
    SCOPED_TRACE(c.name);
    const std::span<const float> s = c.clip()->samples();
    ASSERT_GT(s.size(), 2 * kEdge);
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    // A sound that leaps to full level within its first or last samples clicks.
    EXPECT_LT(peak_of(s.first(kEdge)), 0.06f);
    EXPECT_LT(peak_of(s.last(kEdge)), 0.06f);
  }
}

TEST(Sounds, LoopsJoinTheirEndToTheirStart) {
  constexpr std::size_t kAround = 200;
  for (const Listed& c : sfx::every_sound()) {
    if (c.kind == Kind::OneShot) continue;
    SCOPED_TRACE(c.name);
    const std::span<const float> s = c.clip()->samples();
    ASSERT_GT(s.size(), 2 * kAround);
    // The seam, seen as the sound across it: the end's last samples, then the start's first.
    std::vector<float> across(s.end() - kAround, s.end());
    across.insert(across.end(), s.begin(), s.begin() + kAround);
    const float seam = std::fabs(s.front() - s.back());
    const float usual = step_rms(across);
    EXPECT_GT(usual, 0.0f) << "silent at the seam";
    EXPECT_LE(seam, 4 * usual + 1e-4f) << "a step of " << seam << " where steps are " << usual;
    // Nor does the level jump: the two sides of an effect's seam are about as loud (music has
    // its beats there).
    if (c.kind == Kind::Loop) {
      const float before = peak_of(s.last(kAround * 10));
      const float after = peak_of(s.first(kAround * 10));
      EXPECT_LT(std::max(before, after), 4 * std::min(before, after) + 1e-3f);
    }
  }
}

TEST(Sounds, EachClipIsMadeOnceAndShared) {
  std::vector<kilat::ClipPtr> first;
  for (const Listed& c : sfx::every_sound()) first.push_back(c.clip());
  sfx::build_all();
  for (std::size_t i = 0; i < sfx::every_sound().size(); ++i) {
    const Listed& c = sfx::every_sound()[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.clip(), first[i]);
    EXPECT_EQ(c.clip()->samples().data(), first[i]->samples().data());
  }
}

// The soul pickup restarts its sound in every frame of its flight, and the mixer fades a
// cut-off sound out over 5 ms. At 60 frames a second the restarts must rebuild the clip's own
// steady tone; at other rates its loudness must still hold from frame to frame.
std::vector<float> restarted_every(const kilat::ClipPtr& clip, std::size_t frame, int times) {
  kilat::Mixer mixer;
  std::vector<float> out;
  std::vector<float> buffer(frame);
  for (int f = 0; f < times; ++f) {
    mixer.start(0, clip, 1, false);
    mixer.mix(buffer, 1);
    out.insert(out.end(), buffer.begin(), buffer.end());
  }
  return out;
}

TEST(Sounds, SoulPickupRestartedEveryFrameRebuildsItsToneAt60Hz) {
  const kilat::ClipPtr clip = sfx::soul_pickup();
  const std::span<const float> own = clip->samples();
  constexpr std::size_t kFrame = 735;    // a 60th of a second
  constexpr std::size_t kSteady = 1300;  // the clip holds its level for its first 30 ms
  ASSERT_GT(own.size(), kSteady);
  const std::vector<float> out = restarted_every(clip, kFrame, 60);
  float worst = 0;
  for (std::size_t f = 1; f < 60; ++f)
    for (std::size_t k = 0; k + kFrame < kSteady; ++k)
      worst = std::max(worst, std::fabs(out[f * kFrame + k] - own[kFrame + k]));
  EXPECT_LT(worst, 0.02f * peak_of(own));
}

TEST(Sounds, SoulPickupRestartedAtOtherFrameRatesHoldsItsLevel) {
  const kilat::ClipPtr clip = sfx::soul_pickup();
  for (const std::size_t frame : {700u, 790u, 1470u}) {  // 63, 55.8 and 30 frames a second
    SCOPED_TRACE(frame);
    const std::vector<float> out = restarted_every(clip, frame, 60);
    float quietest = 1e9f;
    float loudest = 0;
    for (std::size_t at = frame; at + frame <= out.size(); at += 49) {
      double sum = 0;
      for (std::size_t k = at; k < at + frame; ++k) sum += out[k] * out[k];
      const auto rms = static_cast<float>(std::sqrt(sum / static_cast<double>(frame)));
      quietest = std::min(quietest, rms);
      loudest = std::max(loudest, rms);
    }
    EXPECT_GT(quietest, 0.1f);
    EXPECT_GT(quietest / loudest, 0.85f) << "the level flutters at the frame rate";
  }
}

}  // namespace
