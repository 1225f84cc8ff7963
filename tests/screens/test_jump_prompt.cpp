// The jump prompt of a new player's first runs: up as the run's first hole comes into view, gone
// once the hero has crossed it (and in every later run), back in the next run after a fall, and
// never for a store that has cleared a hole or played its first runs.
#include <gtest/gtest.h>

#include "autoplay/autoplay.h"
#include "hero/sc_hero.h"
#include "platform/ui/ui_text.h"
#include "screens/sc_petunjuk_lompat.h"
#include "state/keys.h"
#include "support/run_fixture.h"

namespace {

using namespace kilat;

class JumpPromptTest : public kilat::testing::RunFixture {
 protected:
  sc_petunjuk_lompat& prompt() { return script<sc_petunjuk_lompat>("txtJumpHint"); }
  const UiText& text() { return *object("txtJumpHint").get<UiText>(); }
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  /// Frames (the player's input first, when one plays) until `done` or a limit.
  template <class Done>
  bool play_until(Done done, autoplay::Autoplay* player = nullptr, int limit = 3000) {
    for (int f = 0; f < limit; ++f) {
      if (done()) return true;
      hero().delayKebal = -100000;  // only the holes are on trial
      if (player != nullptr) player->step(world, 1280, 720);
      frames(1);
    }
    return done();
  }
};

TEST_F(JumpPromptTest, UpAsTheFirstHoleComesAndGoneOnceItIsCrossed) {
  prefs->set_int(keys::kPlayTimes, 1);
  start_run_without_enemies();
  EXPECT_FALSE(text().enabled()) << "no hole in view at the start";
  autoplay::Autoplay player;
  ASSERT_TRUE(play_until([&] { return prompt().tahap == 2; }, &player));
  EXPECT_TRUE(text().enabled());
  EXPECT_EQ(text().text, "Space: jump!");
  ASSERT_TRUE(play_until([&] { return prompt().tahap == 0; }, &player));
  EXPECT_FALSE(hero().statHeroMati);
  EXPECT_FALSE(text().enabled());
  EXPECT_EQ(prefs->get_int(sc_petunjuk_lompat::kDoneKey), 1);

  start_run();
  frames(1);
  EXPECT_EQ(prompt().tahap, 0) << "a hole once cleared, no run shows it";
}

TEST_F(JumpPromptTest, AFallEndsItForTheRunAndTheNextRunTriesAgain) {
  start_run_without_enemies();
  ASSERT_TRUE(play_until([&] { return hero().statHeroMati; }));  // no jump: into the first hole
  EXPECT_FALSE(text().enabled());
  EXPECT_EQ(prompt().tahap, 0);
  EXPECT_NE(prefs->get_int(sc_petunjuk_lompat::kDoneKey), 1);
  start_run();
  frames(1);
  EXPECT_EQ(prompt().tahap, 1);
}

TEST_F(JumpPromptTest, StoresPastTheFirstRunsOrAHoleShowNone) {
  struct Case {
    const char* name;
    std::string_view key;
    int value;
  };
  for (const Case& c :
       {Case{"HoleCleared", sc_petunjuk_lompat::kDoneKey, 1},
        Case{"PastTheFirstRuns", keys::kPlayTimes, sc_petunjuk_lompat::kFirstRuns + 1}}) {
    SCOPED_TRACE(c.name);
    prefs->set_int(c.key, c.value);
    start_run();
    frames(1);
    EXPECT_EQ(prompt().tahap, 0);
    EXPECT_FALSE(text().enabled());
    prefs->delete_key(c.key);
  }
}

TEST(JumpPromptWords, NameTheDeviceLastUsed) {
  Input input;
  EXPECT_EQ(sc_petunjuk_lompat::prompt_for(Device::Keyboard, input), "Space: jump!");
  EXPECT_EQ(sc_petunjuk_lompat::prompt_for(Device::Mouse, input), "Space: jump!");
  EXPECT_EQ(sc_petunjuk_lompat::prompt_for(Device::Pad, input), "A: jump!");
  EXPECT_EQ(sc_petunjuk_lompat::prompt_for(Device::Touch, input), "Left thumb: jump!");
}

}  // namespace
