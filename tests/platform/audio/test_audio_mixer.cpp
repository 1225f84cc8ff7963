// The mixer, driven directly on a buffer: voices summed with their volumes, clips ending and
// looping, and the limiter holding any pile-up within [-1, 1].
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/mixer.h"

namespace kilat {
namespace {

ClipPtr clip_of(std::vector<float> samples) {
  return make_clip("test", std::move(samples));
}

std::vector<float> listen(Mixer& mixer, std::size_t frames, int channels = 1) {
  std::vector<float> out(frames * static_cast<std::size_t>(channels), 99.0f);
  mixer.mix(out, channels);
  return out;
}

TEST(AudioMixer, SumsVoicesWithTheirVolumesIntoEveryChannel) {
  Mixer mixer;
  mixer.start(0, clip_of(std::vector<float>(100, 0.4f)), 1.0f, false);
  mixer.start(1, clip_of(std::vector<float>(1000, 0.2f)), 0.5f, false);
  const std::vector<float> out = listen(mixer, 200, 2);
  for (std::size_t frame = 0; frame < 200; ++frame) {
    const float expected = frame < 100 ? 0.5f : 0.1f;  // the first clip ends after 100 frames
    EXPECT_NEAR(out[2 * frame], expected, 1e-6) << frame;
    EXPECT_EQ(out[2 * frame + 1], out[2 * frame]);
  }
}

// The sound device's thread must never wait for a clip that a helper is still making: it stays
// silent meanwhile and the clip sounds from its start once made.
TEST(AudioMixer, AClipStillBeingMadeWaitsSilentlyAndThenSoundsFromItsStart) {
  Mixer mixer;
  const ClipPtr clip = make_lazy_clip(
      "later",
      [] {
        return std::vector<float>{0.1f, 0.2f, 0.3f};
      },
      3);
  mixer.start(0, clip, 1.0f, true);
  EXPECT_EQ(listen(mixer, 4), std::vector<float>(4, 0.0f));
  EXPECT_FALSE(clip->ready()) << "mixing made the clip on the device's thread";
  clip->prepare();
  const std::vector<float> out = listen(mixer, 4);
  const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.1f};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
}

TEST(AudioMixer, LoopingVoiceWrapsAndStartsAtItsOffset) {
  Mixer mixer;
  mixer.start(5, clip_of({0.1f, 0.2f, 0.3f}), 1.0f, true, 4);  // offset past the end wraps
  const std::vector<float> out = listen(mixer, 7);
  const std::vector<float> expected = {0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
}

TEST(AudioMixer, MasterGainScalesTheSumAndSilenceIsZero) {
  Mixer mixer;
  EXPECT_EQ(listen(mixer, 16).back(), 0.0f);
  mixer.set_master_gain(0.5f);
  mixer.start(0, clip_of(std::vector<float>(64, 0.6f)), 1.0f, false);
  EXPECT_NEAR(listen(mixer, 16).back(), 0.3f, 1e-6);
}

TEST(AudioMixer, LimiterKeepsEveryVoiceAtOnceWithinRangeAndRecovers) {
  Mixer mixer;
  // A full-scale square wave on every voice: a sum of 48 either way.
  std::vector<float> square(4410);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
  const ClipPtr loud = clip_of(square);
  for (int v = 0; v < Mixer::kVoices; ++v) mixer.start(v, loud, 1.0f, false);
  const std::vector<float> out = listen(mixer, 4410, 2);
  const auto [low, high] = std::minmax_element(out.begin(), out.end());
  EXPECT_GE(*low, -1.0f);
  EXPECT_LE(*high, 1.0f);
  EXPECT_GT(*high, 0.9f);  // limited, not muted
  EXPECT_LT(*low, -0.9f);
  // Once the pile-up is over, a quiet sound comes back to its own level.
  mixer.start(0, clip_of(std::vector<float>(44100, 0.25f)), 1.0f, false);
  const std::vector<float> after = listen(mixer, 44100);
  EXPECT_NEAR(after.back(), 0.25f, 1e-3);
}

TEST(AudioMixer, RestartOnABusyVoiceFadesTheOldSoundOut) {
  Mixer mixer;
  const ClipPtr one = clip_of(std::vector<float>(10000, 0.5f));
  mixer.start(0, one, 1.0f, false);
  (void)listen(mixer, 100);
  mixer.start(0, clip_of(std::vector<float>(10000, 0.0f)), 1.0f, false);
  const std::vector<float> out = listen(mixer, 300);
  EXPECT_GT(out.front(), 0.49f);
  EXPECT_NEAR(out[Mixer::kFadeFrames / 2], 0.25f, 0.01f);
  EXPECT_EQ(out.back(), 0.0f);
}

}  // namespace
}  // namespace kilat
