#pragma once
// Running totals of the engine's per-frame work, for benchmarks that compare one workload across
// engines: plain counters, bumped where the work happens and read only by whoever asks.
#include <cstdint>

namespace kilat {

struct FrameCounts {
  std::uint64_t routines_started = 0;
  std::uint64_t routines_resumed = 0;
  std::uint64_t contacts_delivered = 0;  // one per script handler a contact event called
  std::uint64_t bodies_moved = 0;        // Box2D bodies placed anew because their object moved
};

}  // namespace kilat
