#pragma once
// The benchmark scenes "bench_heavy" and "bench_light": the real run on flat chunks with a low
// hill, the hero kept invulnerable and no boss, carrying the Godot peer benchmark's workload
// (bench_workload; heavy: 139 souls hovering, light: none). No script loads them; `--scene` and
// benchmarks do.
#include <string_view>

#include "platform/core/world.h"

namespace kit {

inline constexpr std::string_view kBenchHeavy = "bench_heavy";
inline constexpr std::string_view kBenchLight = "bench_light";
inline constexpr int kBenchSouls = 139;

/// The run with the workload, its bears and bats per chunk times `scale`, and `souls` souls.
void build_bench_run(kilat::World& world, std::string_view label, int souls, int scale = 1);
void build_bench_heavy(kilat::World& world);
void build_bench_light(kilat::World& world);

}  // namespace kit
