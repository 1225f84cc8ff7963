#pragma once
// The benchmark scenes "bench_heavy" and "bench_light": the real run, on chunks without holes and
// with the hero kept invulnerable, carrying the reference workload of bench_workload (heavy: 139
// soul pickups in flight; light: none). No script loads them; `--scene` and benchmarks do.
#include <string_view>

#include "platform/world.h"

namespace kit {

inline constexpr std::string_view kBenchHeavy = "bench_heavy";
inline constexpr std::string_view kBenchLight = "bench_light";
inline constexpr int kBenchSouls = 139;

/// The run with the workload, its enemies per chunk times `scale`; `souls` pickups in flight.
void build_bench_run(kilat::World& world, std::string_view label, int souls, int scale = 1);
void build_bench_heavy(kilat::World& world);
void build_bench_light(kilat::World& world);

}  // namespace kit
