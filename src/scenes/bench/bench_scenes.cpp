#include "scenes/bench/bench_scenes.h"

#include "scenes/bench/bench_workload.h"
#include "scenes/run/bat.h"
#include "scenes/run/bear.h"
#include "scenes/run/chunks.h"
#include "scenes/run/game_level.h"
#include "scenes/run/run_templates.h"
#include "state/names.h"
#include "world/sc_obj_level.h"

using namespace kilat;

namespace kit {

void build_bench_run(World& world, std::string_view label, int souls, int scale) {
  build_game_level(world);
  // Every pool slot takes one of the chunks without a hole (0 flat, 1 a bump, 3 a mound), so
  // the streamer's picks and the level's shapes stay those of a real run, minus the falls.
  const std::vector<Template> all = chunk_templates();
  auto& streamer = *world.find(objects::kObjLevel)->get<sc_obj_level>();
  streamer.levelGame = {all[0], all[1], all[0], all[1], all[0], all[1], all[0], all[1], all[0]};

  auto& workload = world.create_object("bench").add<bench_workload>();
  workload.scene_label = std::string(label);
  workload.souls = souls;
  workload.bears_per_chunk = bench_workload::kBearsPerChunk * scale;
  workload.bats_per_chunk = bench_workload::kBatsPerChunk * scale;
  workload.preBear = bear_template();
  workload.preBat = bat_template();
  workload.preSoul = soul_template();
}

void build_bench_heavy(World& world) {
  build_bench_run(world, kBenchHeavy, kBenchSouls);
}

void build_bench_light(World& world) {
  build_bench_run(world, kBenchLight, 0);
}

}  // namespace kit
