// The bench scenes against their floor: the same workload on bare Box2D and plain structs
// (floor_workload.h). Both run in one process, interleaved in blocks of 300 frames after 600
// frames of warm-up, over the 3,600 frames that the Godot peer measures; each block's order
// swaps, so a busy neighbour weighs on both alike. Reported: milliseconds per frame of each, and
// Kilat's cost over the floor's (total, and the lowest and highest of the blocks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_world.h"
#include "floor_workload.h"
#include "hero/sc_hero.h"
#include "scenes/bench/bench_scenes.h"
#include "state/names.h"

namespace kilat {
namespace {

constexpr int kWarmup = 600;
constexpr int kBlock = 300;
constexpr int kBlocks = 12;

template <class F>
double seconds_of(F&& frames) {
  const auto begin = std::chrono::steady_clock::now();
  frames();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_KilatOverFloor(benchmark::State& state) {
  const bool heavy = state.range(0) == 1;
  for (auto _ : state) {
    bench::BenchWorld run("kilat-bench-floor");
    run.start(heavy ? kit::kBenchHeavy : kit::kBenchLight, kWarmup);
    World& world = run.world();
    bench::FloorWorkload floor(heavy ? kit::kBenchSouls : 0);
    for (int i = 0; i < kWarmup; ++i) floor.frame();

    double kilat_total = 0, floor_total = 0;
    std::vector<double> ratios;
    for (int block = 0; block < kBlocks; ++block) {
      auto kilat_block = [&] {
        return seconds_of([&] {
          for (int i = 0; i < kBlock; ++i) world.step(1.0f / 60);
        });
      };
      auto floor_block = [&] {
        return seconds_of([&] {
          for (int i = 0; i < kBlock; ++i) floor.frame();
        });
      };
      double k = 0, f = 0;
      if (block % 2 == 0) {
        k = kilat_block();
        f = floor_block();
      } else {
        f = floor_block();
        k = kilat_block();
      }
      kilat_total += k;
      floor_total += f;
      ratios.push_back(k / f);
    }
    if (world.find(objects::kHero)->get<sc_hero>()->statHeroMati)
      state.SkipWithError("the hero died: the frames timed are not a live run");
    if (floor.hero().y < 0.5f || floor.bats() != 132)
      state.SkipWithError("the floor's hero fell or its bats are not the workload's");
    const double frames = kBlock * kBlocks;
    state.counters["kilat_ms"] = kilat_total * 1000 / frames;
    state.counters["floor_ms"] = floor_total * 1000 / frames;
    state.counters["ratio"] = kilat_total / floor_total;
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["floor_waiting"] = static_cast<double>(floor.waiting());
    state.counters["floor_contacts"] = floor.contacts();
  }
}
BENCHMARK(BM_KilatOverFloor)
    ->ArgName("heavy")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kilat
