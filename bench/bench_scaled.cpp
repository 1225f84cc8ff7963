// The heavy workload at four times its enemies and souls against the workload itself: both run
// in one process, interleaved in blocks of 300 frames after 600 frames of warm-up, over the 3,600
// frames that the Godot peer measures; each block's order swaps, so a busy neighbour weighs on
// both alike. Four times the objects should cost no more than about four times the frame.
// Reported: milliseconds per frame of each, and the one's cost over the other's (total, and the
// lowest and highest of the blocks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_world.h"
#include "hero/sc_hero.h"
#include "scenes/bench/bench_scenes.h"
#include "state/names.h"

namespace kilat {
namespace {

constexpr int kWarmup = 600;
constexpr int kBlock = 300;
constexpr int kBlocks = 12;
constexpr int kTimes = 4;

double seconds_of(World& world) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < kBlock; ++i) world.step(1.0f / 60);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void start_scaled(bench::BenchWorld& run, int scale) {
  const std::string name = "bench_x" + std::to_string(scale);
  run.world().register_scene(name, [name, scale](World& world) {
    kit::build_bench_run(world, name, kit::kBenchSouls * scale, scale);
  });
  run.start(name, kWarmup);
}

bool hero_died(World& world) {
  return world.find(objects::kHero)->get<sc_hero>()->statHeroMati;
}

void BM_FourTimesOverOnce(benchmark::State& state) {
  for (auto _ : state) {
    bench::BenchWorld once("kilat-bench-x1");
    bench::BenchWorld four("kilat-bench-x4");
    start_scaled(once, 1);
    start_scaled(four, kTimes);

    double once_total = 0, four_total = 0;
    std::vector<double> ratios;
    for (int block = 0; block < kBlocks; ++block) {
      double o = 0, f = 0;
      if (block % 2 == 0) {
        o = seconds_of(once.world());
        f = seconds_of(four.world());
      } else {
        f = seconds_of(four.world());
        o = seconds_of(once.world());
      }
      once_total += o;
      four_total += f;
      ratios.push_back(f / o);
    }
    if (hero_died(once.world()) || hero_died(four.world()))
      state.SkipWithError("a hero died: the frames timed are not a live run");
    const double frames = kBlock * kBlocks;
    state.counters["x1_ms"] = once_total * 1000 / frames;
    state.counters["x4_ms"] = four_total * 1000 / frames;
    state.counters["ratio"] = four_total / once_total;
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["x1_objects"] = static_cast<double>(once.world().object_count());
    state.counters["x4_objects"] = static_cast<double>(four.world().object_count());
  }
}
BENCHMARK(BM_FourTimesOverOnce)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kilat
