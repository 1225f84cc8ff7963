// The jump prompt of a new player's first runs: up as the run's first hole comes into view, gone
// once the hero has crossed it (and in every later run), back in the next run after a fall, and
// never for a store that has cleared a hole or played its first runs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "autoplay/autoplay.h"
#include "hero/sc_hero.h"
#include "platform/physics/edge_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_text.h"
#include "scenes/run/chunks.h"
#include "screens/sc_petunjuk_lompat.h"
#include "state/keys.h"
#include "support/level_holes.h"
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
  float view_edge() {
    const GameObject& cam = *world.main_camera();
    return cam.position().x + cam.get<Camera>()->half_width();
  }
  /// The chunk whose length holds world x, or nullptr over none.
  GameObject* chunk_at(float x) {
    for (GameObject* chunk : object(objects::kObjLevel).children()) {
      const float local = x - chunk->position().x;
      if (local >= 0 && local < kit::kChunkLength) return chunk;
    }
    return nullptr;
  }
  /// No ground at x, by the chunks' own shapes.
  bool hole_under(float x) {
    GameObject* chunk = chunk_at(x);
    if (chunk == nullptr) return true;
    const std::size_t n = std::stoul(chunk->name().substr(5));  // "chunkN"
    return !kit::surface_at(kit::chunk_shapes()[n], x - chunk->position().x);
  }
  /// Frames until the prompt comes up, or nothing within the limit.
  std::optional<int> frames_until_prompt(int limit = 900) {
    for (int f = 0; f < limit; ++f) {
      if (prompt().tahap == 2) return f;
      hero().delayKebal = -100000;
      frames(1);
    }
    return std::nullopt;
  }
};

// The prompt casts no rays while the view's edge lies well inside ground it met before: it must
// still come up in the frame the edge reaches the hole, however the ground got there.
TEST_F(JumpPromptTest, UpInTheFrameTheViewsEdgeReachesTheHole) {
  struct Case {
    const char* name;
    std::function<void()> before;  // after a few frames over the ground
  };
  for (const Case& c : {Case{"Scrolled", [] {}}, Case{"Moved", [this] {
                                                        kilat::testing::bring_first_hole_under(
                                                            world, view_edge() + 0.5f);
                                                      }}}) {
    SCOPED_TRACE(c.name);
    start_run_without_enemies();
    frames(5);
    ASSERT_EQ(prompt().tahap, 1);
    c.before();
    int seen = 0;
    for (; seen < 900 && !(hole_under(view_edge()) && hole_under(view_edge() + 0.3f)); ++seen) {
      hero().delayKebal = -100000;
      frames(1);
    }
    ASSERT_LT(seen, 900) << "a hole reaches the view";
    const std::optional<int> shown = frames_until_prompt(10);
    ASSERT_TRUE(shown) << "no prompt within 10 frames of the hole at the edge";
    EXPECT_LE(*shown, 2) << "the physics sees the ground as of its last step";
  }
}

TEST_F(JumpPromptTest, GroundSwitchedOffUnderTheEdgeIsAHoleAtOnce) {
  start_run_without_enemies();
  frames(5);
  GameObject* under = chunk_at(view_edge());
  ASSERT_NE(under, nullptr);
  int switched = 0;
  std::function<void(GameObject&)> off = [&](GameObject& o) {
    for (EdgeCollider* edge : o.get_all<EdgeCollider>()) {
      edge->set_enabled(false);
      ++switched;
    }
    for (GameObject* child : o.children()) off(*child);
  };
  off(*under);
  ASSERT_GT(switched, 0);
  const std::optional<int> shown = frames_until_prompt(10);
  ASSERT_TRUE(shown);
  EXPECT_LE(*shown, 1);
}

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
