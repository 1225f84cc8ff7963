// The benchmark scenes: the workload they promise from the first frame, kept while chunks are
// replaced, and a hero that stays alive on the ground for the whole measured run.
#include "hero/sc_hero.h"
#include "scenes/bench/bench_scenes.h"
#include "scenes/bench/bench_workload.h"
#include "support/run_fixture.h"
#include "world/sc_teks_soul.h"

namespace kilat::testing {
namespace {

struct BenchCase {
  const char* name;
  std::string_view scene;
  int souls;
};

class BenchScene : public RunFixture, public ::testing::WithParamInterface<BenchCase> {};

TEST_P(BenchScene, HoldsItsWorkloadWithALiveHeroOnTheGround) {
  const BenchCase c = GetParam();
  world.load_scene_now(c.scene);
  frames(1);
  auto& workload = script<bench_workload>("bench");
  EXPECT_EQ(workload.chunk_count(), 6);
  EXPECT_EQ(workload.bear_count(), 12);
  EXPECT_EQ(workload.bat_count(), 132);
  EXPECT_EQ(workload.soul_count(), c.souls);
  EXPECT_TRUE(log.contains(std::string(c.scene) + ": 6 chunks, 12 bears, 132 bats, " +
                           std::to_string(c.souls) + " souls"));

  // 70 s: past several chunk replacements; every new chunk is filled again.
  const float start_x = object("hero").position().x;
  for (int second = 0; second < 70; ++second) {
    frames(60);
    ASSERT_EQ(workload.chunk_count(), 6);
    ASSERT_EQ(workload.soul_count(), c.souls) << "after " << second + 1 << " s";
    ASSERT_GE(workload.bears_on_newest_chunk(), bench_workload::kBearsPerChunk);
    ASSERT_GE(workload.bats_on_newest_chunk(), bench_workload::kBatsPerChunk);
  }
  const auto& hero = script<sc_hero>("hero");
  EXPECT_FALSE(hero.statHeroMati);
  EXPECT_NEAR(object("hero").position().y, -2, 0.1) << "standing on the surface";
  EXPECT_NEAR(object("hero").position().x, start_x, 2.0);
  if (c.souls > 0) {
    EXPECT_GT(script<sc_teks_soul>("txtSoul").jml_soul, 100) << "souls collected";
  }
}

INSTANTIATE_TEST_SUITE_P(BenchScenes, BenchScene,
                         ::testing::Values(BenchCase{"Heavy", kit::kBenchHeavy, kit::kBenchSouls},
                                           BenchCase{"Light", kit::kBenchLight, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kilat::testing
