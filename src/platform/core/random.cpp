#include "platform/core/random.h"

#include <utility>

namespace kilat {

int Random::range_int(int a, int b) {
  if (a > b) std::swap(a, b);
  // Our own mapping rather than std::uniform_int_distribution, whose draws differ between
  // standard libraries; replays must repeat everywhere.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

float Random::range_float(float a, float b) {
  const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

}  // namespace kilat
