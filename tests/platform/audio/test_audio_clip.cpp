// Clips handed out before they are made: the recipe runs once whoever asks first, a known length
// lets a player run without making the clip, and a recipe that breaks its promised length cannot
// make a player or the mixer read past the end.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_player.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

TEST(AudioClipRecipe, RunsOnceForEveryThreadThatAsks) {
  std::atomic<int> runs{0};
  const ClipPtr clip = make_lazy_clip("counted", [&runs] {
    ++runs;
    return std::vector<float>(4410, 0.25f);
  });
  EXPECT_EQ(runs, 0) << "made before anyone asked";
  std::vector<const float*> seen(4, nullptr);
  {
    std::vector<std::jthread> askers;
    for (std::size_t i = 0; i < seen.size(); ++i)
      askers.emplace_back([&clip, &seen, i] { seen[i] = clip->samples().data(); });
  }
  EXPECT_EQ(runs, 1);
  for (const float* data : seen) EXPECT_EQ(data, clip->samples().data());
  EXPECT_EQ(clip->frames(), 4410u);
}

TEST(AudioClipRecipe, AKnownLengthPlaysInAHeadlessWorldWithoutMakingTheClip) {
  std::atomic<int> runs{0};
  const ClipPtr clip = make_lazy_clip(
      "music",
      [&runs] {
        ++runs;
        return std::vector<float>(AudioClip::kSampleRate / 2, 0.1f);
      },
      AudioClip::kSampleRate / 2);
  World world;
  AudioPlayer& player = world.create_object("speaker").add<AudioPlayer>();
  player.clip = clip;
  player.loop = true;
  player.play();
  for (int i = 0; i < 60; ++i) world.step(kFrame);  // twice round the half-second loop
  EXPECT_TRUE(player.is_playing());
  EXPECT_FLOAT_EQ(clip->duration(), 0.5f);
  EXPECT_EQ(runs, 0) << "nothing is heard headless, so nothing needs the samples";
  clip->prepare();
  EXPECT_EQ(runs, 1);
}

TEST(AudioClipRecipe, ARecipeOfAnotherLengthIsLoggedAndFittedToItsPromise) {
  struct Case {
    const char* name;
    std::size_t made;
  };
  for (const Case& c : {Case{"longer", 150}, Case{"shorter", 40}}) {
    SCOPED_TRACE(c.name);
    testing::LogCapture log;
    const ClipPtr clip = make_lazy_clip(
        c.name, [&c] { return std::vector<float>(c.made, 0.5f); }, 100);
    ASSERT_EQ(clip->samples().size(), 100u);
    EXPECT_EQ(clip->frames(), 100u);
    EXPECT_TRUE(log.contains(std::string("sound \"") + c.name + "\" was made"));
    EXPECT_FLOAT_EQ(clip->samples()[39], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples()[99], c.made >= 100 ? 0.5f : 0.0f);
  }
}

}  // namespace
}  // namespace kilat
