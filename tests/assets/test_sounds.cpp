// The game's sounds and music: every clip in range, at its level, of a length that fits its use,
// silent at the ends of one-shots and seamless at the seam of loops; made once; and the soul
// pickup's sound even when restarted every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "assets/sounds.h"
#include "platform/audio/mixer.h"

namespace {

using Make = kilat::ClipPtr (*)();

enum class Kind { OneShot, Loop, Music };

struct Case {
  const char* name;
  Make make;
  Kind kind;
  float min_seconds;
  float max_seconds;
};

// What each sound is for bounds its length: hits and clicks must not smear into the next one,
// the soul's sound restarts every frame, the thunders of a pair land one second apart, an
// electric ball charges for 100 frames.
const Case kCases[] = {
    {"jump", sfx::jump, Kind::OneShot, 0.08f, 0.4f},
    {"air_kick", sfx::air_kick, Kind::OneShot, 0.2f, 0.8f},
    {"kick_voice", sfx::kick_voice, Kind::OneShot, 0.15f, 0.5f},
    {"hero_hit", sfx::hero_hit, Kind::OneShot, 0.1f, 0.5f},
    {"hero_death", sfx::hero_death, Kind::OneShot, 0.4f, 2.0f},
    {"soul_pickup", sfx::soul_pickup, Kind::OneShot, 0.05f, 0.3f},
    {"shuriken_throw", sfx::shuriken_throw, Kind::OneShot, 0.08f, 0.4f},
    {"sword_slash", sfx::sword_slash, Kind::OneShot, 0.1f, 0.6f},
    {"sword_charge_loop", sfx::sword_charge_loop, Kind::Loop, 0.5f, 4.0f},
    {"sword_charged", sfx::sword_charged, Kind::OneShot, 0.2f, 1.5f},
    {"blast_release", sfx::blast_release, Kind::OneShot, 0.3f, 1.5f},
    {"blast_voice", sfx::blast_voice, Kind::OneShot, 0.2f, 1.0f},
    {"jutsu_start", sfx::jutsu_start, Kind::OneShot, 0.4f, 2.0f},
    {"jutsu_burn_loop", sfx::jutsu_burn_loop, Kind::Loop, 0.5f, 4.0f},
    {"thunder", sfx::thunder, Kind::OneShot, 0.5f, 2.0f},
    {"sign_move", sfx::sign_move, Kind::OneShot, 0.05f, 0.3f},
    {"sign_end", sfx::sign_end, Kind::OneShot, 0.05f, 0.4f},
    {"sign_success", sfx::sign_success, Kind::OneShot, 0.3f, 1.6f},
    {"sign_wrong", sfx::sign_wrong, Kind::OneShot, 0.15f, 0.8f},
    {"jutsu_voice", sfx::jutsu_voice, Kind::OneShot, 0.3f, 1.2f},
    {"bear_attack", sfx::bear_attack, Kind::OneShot, 0.2f, 1.0f},
    {"bear_death", sfx::bear_death, Kind::OneShot, 0.3f, 1.5f},
    {"bat_fly", sfx::bat_fly, Kind::OneShot, 0.2f, 0.8f},
    {"bat_death", sfx::bat_death, Kind::OneShot, 0.1f, 0.6f},
    {"enemy_hurt", sfx::enemy_hurt, Kind::OneShot, 0.04f, 0.3f},
    {"boss_fly_loop", sfx::boss_fly_loop, Kind::Loop, 0.5f, 4.0f},
    {"boss_hurt", sfx::boss_hurt, Kind::OneShot, 0.1f, 0.6f},
    {"boss_shot", sfx::boss_shot, Kind::OneShot, 0.1f, 0.6f},
    {"electric_ball", sfx::electric_ball, Kind::OneShot, 0.2f, 1.6f},
    {"explosion_loop", sfx::explosion_loop, Kind::Loop, 0.5f, 4.0f},
    {"explosion", sfx::explosion, Kind::OneShot, 0.5f, 2.5f},
    {"potion", sfx::potion, Kind::OneShot, 0.2f, 1.5f},
    {"bubble", sfx::bubble, Kind::OneShot, 0.2f, 1.0f},
    {"revive", sfx::revive, Kind::OneShot, 0.5f, 2.5f},
    {"blood_splat", sfx::blood_splat, Kind::OneShot, 0.08f, 0.5f},
    {"button_click", sfx::button_click, Kind::OneShot, 0.01f, 0.15f},
    {"start_game", sfx::start_game, Kind::OneShot, 0.3f, 1.5f},
    {"menu_close", sfx::menu_close, Kind::OneShot, 0.1f, 0.5f},
    {"purchase", sfx::purchase, Kind::OneShot, 0.2f, 1.2f},
    {"claim_reward", sfx::claim_reward, Kind::OneShot, 0.3f, 1.5f},
    {"denied", sfx::denied, Kind::OneShot, 0.1f, 0.6f},
    {"run_loop", music::run_loop, Kind::Music, 16.0f, 32.0f},
    {"menu_loop", music::menu_loop, Kind::Music, 16.0f, 32.0f},
    {"game_over", music::game_over, Kind::Music, 4.0f, 20.0f},
};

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
  std::set<std::string> names;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const kilat::ClipPtr clip = c.make();
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->frames(), 0u);
    EXPECT_TRUE(names.insert(clip->name()).second) << "two clips are named " << clip->name();
    const std::span<const float> s = clip->samples();
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }));
    const float peak = peak_of(s);
    if (c.kind == Kind::Music) {
      EXPECT_GE(peak, 0.45f);
      EXPECT_LE(peak, 0.62f);
    } else {
      EXPECT_GE(peak, 0.65f);
      EXPECT_LE(peak, 0.92f);
    }
    EXPECT_GE(clip->duration(), c.min_seconds);
    EXPECT_LE(clip->duration(), c.max_seconds);
  }
}

TEST(Sounds, OneShotsStartAndEndOnSilence) {
  constexpr std::size_t kEdge = 10;  // about a quarter of a millisecond
  for (const Case& c : kCases) {
    if (c.kind != Kind::OneShot) continue;
    SCOPED_TRACE(c.name);
    const std::span<const float> s = c.make()->samples();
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
  for (const Case& c : kCases) {
    if (c.kind == Kind::OneShot) continue;
    SCOPED_TRACE(c.name);
    const std::span<const float> s = c.make()->samples();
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
  for (const Case& c : kCases) first.push_back(c.make());
  sfx::build_all();
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].name);
    EXPECT_EQ(kCases[i].make(), first[i]);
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
