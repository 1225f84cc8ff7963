// Frames of the real run with a live hero: the benchmark scenes (bench_light without souls,
// bench_heavy with 139 in flight), and the heavy workload at 1, 2 and 4 times its enemies and
// souls, whose cost should grow no faster than the objects.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_world.h"
#include "hero/sc_hero.h"
#include "scenes/bench/bench_scenes.h"
#include "state/names.h"

namespace kilat {
namespace {

// Times frames after ten seconds of play, and fails when the hero did not live through them.
void time_frames(benchmark::State& state, bench::BenchWorld& run) {
  World& world = run.world();
  for (auto _ : state) world.step(1.0f / 60);
  if (world.find(objects::kHero)->get<sc_hero>()->statHeroMati)
    state.SkipWithError("the hero died: the frames timed are not a live run");
  state.counters["objects"] = static_cast<double>(world.object_count());
}

void BM_RunFrame(benchmark::State& state) {
  bench::BenchWorld run("kilat-bench-run");
  run.start(state.range(0) == 0 ? kit::kBenchLight : kit::kBenchHeavy, 600);
  time_frames(state, run);
}
BENCHMARK(BM_RunFrame)->ArgName("souls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RunFrameScaled(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  bench::BenchWorld run("kilat-bench-scaled");
  const std::string name = "bench_x" + std::to_string(scale);
  run.world().register_scene(name, [name, scale](World& world) {
    kit::build_bench_run(world, name, kit::kBenchSouls * scale, scale);
  });
  run.start(name, 600);
  time_frames(state, run);
}
BENCHMARK(BM_RunFrameScaled)
    ->ArgName("times")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kilat
