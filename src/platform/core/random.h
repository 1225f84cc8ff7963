#pragma once
// The one seeded random source of the game; a run with the same seed and inputs repeats.
#include <cstdint>
#include <random>

namespace kilat {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void reseed(std::uint64_t seed) { engine_.seed(seed); }
  /// A whole number from a to b, both ends included (a > b swaps them).
  int range_int(int a, int b);
  /// A number from a to b.
  float range_float(float a, float b);

 private:
  std::mt19937_64 engine_;
};

}  // namespace kilat
