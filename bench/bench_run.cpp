// One frame of the real run scene: six chunks with their bears and bats, the hero, the HUD.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/prefs_store.h"
#include "platform/world.h"
#include "scenes/scenes.h"
#include "state/names.h"

namespace {

void BM_RunSceneFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "kilat-bench-run";
  std::filesystem::create_directories(dir);
  {
    kilat::PrefsStore prefs((dir / "prefs.dat").string());
    kilat::World world;
    world.set_prefs(&prefs);
    register_all_scenes(world);
    world.load_scene_now(scenes::kGameLevel);
    for (int i = 0; i < 120; ++i) world.step(1.0f / 60);
    for (auto _ : state) world.step(1.0f / 60);
    state.counters["objects"] = static_cast<double>(world.object_count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
