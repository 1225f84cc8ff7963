// The frame loop under the load of a boss's death: thousands of waiting routines, and more
// starting every frame.
#include <benchmark/benchmark.h>

#include "platform/core/script.h"

namespace kilat {
namespace {

class Sleeper : public Script {
 public:
  Routine nap(float seconds) {
    co_await wait(seconds);
    ++woke;
  }
  long woke = 0;
};

// Starts `per_frame` new 0.8 s routines every frame, like soul pickups in flight.
class Starter : public Script {
 public:
  int per_frame = 150;
  Sleeper* sleeper = nullptr;
  void frame_step() override {
    for (int i = 0; i < per_frame; ++i) sleeper->nap(0.8f);
  }
};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  World world;
  auto& sleeper = world.create_object("sleeper").add<Sleeper>();
  // 10,000 routines that wait far beyond the run: they must cost nothing while waiting.
  for (int i = 0; i < 10000; ++i) sleeper.nap(1e6f);
  auto& starter = world.create_object("starter").add<Starter>();
  starter.sleeper = &sleeper;
  starter.per_frame = static_cast<int>(state.range(0));
  for (int i = 0; i < 120; ++i) world.step(1.0f / 60);  // warm: 0.8 s of routines in flight
  for (auto _ : state) world.step(1.0f / 60);
  state.counters["waiting"] = static_cast<double>(world.routines().waiting());
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(0)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_StartRoutine(benchmark::State& state) {
  World world;
  auto& sleeper = world.create_object("sleeper").add<Sleeper>();
  for (auto _ : state) sleeper.nap(1e6f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartRoutine);

}  // namespace
}  // namespace kilat
