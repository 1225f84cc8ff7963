// Sounds rendered in the background while the first scene asks for some of them: each is made
// once, whoever gets to it first, and stopping the helpers early loses nothing.
#include <gtest/gtest.h>

#include <vector>

#include "assets/sounds.h"

namespace {

using Make = kilat::ClipPtr (*)();
// The menu's first needs and the longest recipes, which the helpers are busy with at the start.
const Make kAsked[] = {music::menu_loop, sfx::button_click, music::run_loop,
                       sfx::thunder,     music::game_over,  sfx::jump};

TEST(SoundsInBackground, ClipsAskedForWhileHelpersRenderAreMadeOnce) {
  std::vector<kilat::ClipPtr> during;
  std::vector<const float*> heard;
  {
    const auto rendering = sfx::BackgroundRendering::start();
    for (Make make : kAsked) {
      during.push_back(make());
      heard.push_back(during.back()->samples().data());
    }
  }  // helpers stop and are joined here, some perhaps before they reached every sound
  for (std::size_t i = 0; i < std::size(kAsked); ++i) {
    ASSERT_NE(during[i], nullptr);
    EXPECT_GT(during[i]->frames(), 0u);
    EXPECT_EQ(kAsked[i](), during[i]) << "the same clip";
    EXPECT_EQ(kAsked[i]()->samples().data(), heard[i])
        << "the same samples, not a second rendering";
  }
}

// A headless run exits waiting for each helper's sound in hand: helpers that took up the music
// would hold it up for the longest recipes, which nothing in a silent run needs.
TEST(SoundsInBackground, ASilentRunMakesEveryEffectAndNoMusic) {
  for (const sfx::Listed& sound : sfx::every_sound())
    if (sound.kind == sfx::Kind::Music && sound.clip()->ready())
      GTEST_SKIP() << "another test in this process made " << sound.name;
  {
    const auto rendering = sfx::BackgroundRendering::start(sfx::BackgroundRendering::Heard::No);
    // Asking for every effect waits for the helpers' own and makes the rest here.
    for (const sfx::Listed& sound : sfx::every_sound())
      if (sound.kind != sfx::Kind::Music) sound.clip()->prepare();
  }
  for (const sfx::Listed& sound : sfx::every_sound()) {
    if (sound.kind == sfx::Kind::Music) {
      EXPECT_FALSE(sound.clip()->ready()) << sound.name << " was made for no one";
      EXPECT_GT(sound.clip()->duration(), 1.0f) << sound.name << "'s length, known unmade";
    } else {
      EXPECT_TRUE(sound.clip()->ready()) << sound.name;
    }
  }
}

TEST(SoundsInBackground, StoppingAtOnceLeavesEverySoundAvailable) {
  { const auto rendering = sfx::BackgroundRendering::start(); }
  sfx::build_all();  // whatever the helpers had not reached is made now
  EXPECT_GT(music::menu_loop()->duration(), 1.0f);
  EXPECT_GT(sfx::denied()->frames(), 0u);
}

}  // namespace
