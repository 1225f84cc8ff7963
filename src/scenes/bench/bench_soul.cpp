#include "scenes/bench/bench_soul.h"

using namespace kilat;

namespace {

// The Godot peer's timer fires in the first frame after more than 0.8 s has passed, the 49th at
// 60 frames per second; our wait ends at 0.8 s exactly, so a millisecond more gives its frame.
constexpr float kWait = 0.801f;
constexpr float kSpeed = 8;

}  // namespace

Routine bench_soul::fly() {
  co_await wait(kWait);
  object().move_toward(hero_.get(world()).position() + home_offset, kSpeed * time().delta_time);
}
