// The benchmark scenes carry the Godot peer benchmark's workload item for item, so the two can be
// compared without caveats: its objects and places, souls that hover and are never collected, no
// boss, a live hero, and the same per-frame work in routines and moved bodies.
#include <algorithm>
#include <set>
#include <utility>

#include "hero/sc_hero.h"
#include "platform/core/routine.h"
#include "scenes/bench/bench_scenes.h"
#include "scenes/bench/bench_soul.h"
#include "scenes/bench/bench_workload.h"
#include "scenes/run/chunks.h"
#include "support/run_fixture.h"

namespace kilat::testing {
namespace {

// The peer's figures (its README and run logs): 6 chunks, 2 bears and 22 bats on each chunk but
// the first one at the start, every physics object of a chunk teleported with it every frame, and
// each soul's coroutine waiting 49 frames.
constexpr int kPeerChunks = 6;
constexpr int kPeerFramesWaited = 49;

struct BenchCase {
  const char* name;
  std::string_view scene;
  int souls;
};

class BenchScene : public RunFixture, public ::testing::WithParamInterface<BenchCase> {
 protected:
  bench_workload& workload() { return script<bench_workload>(objects::kObjLevel); }
  // Each soul's distance to its anchor, the farthest; and the nearest any comes to the hero.
  std::pair<float, float> soul_spread() {
    float off_anchor = 0;
    float nearest_hero = 1e9f;
    const Vec3 hero = object(objects::kHero).position();
    for (bench_soul* soul : world.find_all_scripts<bench_soul>()) {
      const Vec3 at = soul->object().position();
      off_anchor = std::max(off_anchor, (hero + soul->home_offset - at).length());
      nearest_hero = std::min(nearest_hero, (hero - at).length());
    }
    return {off_anchor, nearest_hero};
  }
};

TEST_P(BenchScene, HoldsThePeersObjectsWithALiveHeroAndNoBoss) {
  const BenchCase c = GetParam();
  world.load_scene_now(c.scene);
  frames(1);
  EXPECT_EQ(workload().chunk_count(), kPeerChunks);
  EXPECT_EQ(workload().bear_count(), 10) << "the first chunk starts bare";
  EXPECT_EQ(workload().bat_count(), 110);
  EXPECT_EQ(workload().soul_count(), c.souls);
  EXPECT_TRUE(log.contains(std::string(c.scene) + ": 6 chunks, 10 bears, 110 bats, " +
                           std::to_string(c.souls) + " souls"));

  // Past the first chunk's replacement, and then through the peer's measured frames.
  const float start_x = object(objects::kHero).position().x;
  frames(bench_workload::kWarmupFrames - 1);
  for (int second = 0; second < bench_workload::kMeasuredFrames / 60; ++second) {
    ASSERT_EQ(workload().chunk_count(), kPeerChunks);
    ASSERT_EQ(workload().bear_count(), 12) << "at " << 10 + second << " s";
    ASSERT_EQ(workload().bat_count(), 132);
    ASSERT_EQ(workload().soul_count(), c.souls) << "souls are never collected nor lost";
    frames(60);
  }
  EXPECT_FALSE(script<sc_hero>(objects::kHero).statHeroMati);
  EXPECT_NEAR(object(objects::kHero).position().y, kit::kSurface, 0.6f) << "on the ground";
  EXPECT_NEAR(object(objects::kHero).position().x, start_x, 2.0f);
  EXPECT_EQ(object(objects::kBossCont).child_count(), 0u) << "past 300 m, still no boss";
  if (c.souls > 0) {
    const auto [off_anchor, nearest_hero] = soul_spread();
    EXPECT_LT(off_anchor, 1.0f) << "each soul hovers at its anchor";
    EXPECT_GT(nearest_hero, 5.0f) << "never near enough to be collected";
  }
  EXPECT_EQ(workload().soul_contacts(), 0);
}

TEST_P(BenchScene, NewChunksCarryBearsAndBatsOnThePeersPoints) {
  world.load_scene_now(GetParam().scene);
  frames(bench_workload::kWarmupFrames);  // the first chunk has been replaced
  const GameObject& level = object(objects::kObjLevel);
  const GameObject& newest = level.child(level.child_count() - 1);
  std::multiset<std::pair<float, float>> bears, bats, want_bats;
  for (const GameObject* child : newest.children()) {
    const Vec3 at = child->position() - newest.position();
    const std::pair<float, float> place{at.x, at.y - kit::kSurface};
    if (child->name() == "bear") bears.insert(place);
    if (child->name() == "bat") bats.insert(place);
  }
  for (float height : {1.5f, 3.0f})
    for (int column = 0; column < 11; ++column)
      want_bats.insert({2.0f + 2.0f * static_cast<float>(column), height});
  EXPECT_EQ(bats, want_bats);
  ASSERT_EQ(bears.size(), 2u);
  EXPECT_NEAR(bears.begin()->first, 14, 0.01f);
  EXPECT_NEAR(bears.rbegin()->first, 20, 0.01f);
}

TEST_P(BenchScene, PerFrameWorkMatchesThePeers) {
  const BenchCase c = GetParam();
  world.load_scene_now(c.scene);
  frames(bench_workload::kWarmupFrames);
  const FrameCounts warm = world.counts();
  frames(bench_workload::kMeasuredFrames);
  const FrameCounts& now = world.counts();
  const double measured = bench_workload::kMeasuredFrames;
  const double steps = measured * 50 / 60;  // physics at 50 Hz, as the peer's

  // One routine per soul per frame, each resumed 49 frames on: the peer's pending_timers.
  EXPECT_EQ(now.routines_resumed - warm.routines_resumed,
            static_cast<std::uint64_t>(c.souls * bench_workload::kMeasuredFrames));
  EXPECT_NEAR(static_cast<double>(now.routines_started - warm.routines_started) / measured, c.souls,
              0.1)
      << "the souls' and a few of the hero's";
  EXPECT_EQ(world.routines().waiting(), static_cast<std::size_t>(c.souls * kPeerFramesWaited));
  // The peer teleports every physics object of a chunk with it each frame; we place each body
  // anew once per physics step, the only time Box2D looks.
  const int carried = kPeerChunks + 12 + 132 + c.souls;
  EXPECT_NEAR(static_cast<double>(now.bodies_moved - warm.bodies_moved) / steps, carried, 0.5);
  // Contacts: bats and bears meeting the hero now and then, never a soul.
  EXPECT_LT(static_cast<double>(now.contacts_delivered - warm.contacts_delivered) / measured, 1);
  EXPECT_TRUE(log.contains(std::string(c.scene) + " per frame: ms_per_frame="));
  EXPECT_TRUE(
      log.contains("routines_waiting=" + std::to_string(c.souls * kPeerFramesWaited) + " "));
}

INSTANTIATE_TEST_SUITE_P(BenchScenes, BenchScene,
                         ::testing::Values(BenchCase{"Heavy", kit::kBenchHeavy, kit::kBenchSouls},
                                           BenchCase{"Light", kit::kBenchLight, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kilat::testing
