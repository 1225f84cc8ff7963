/*
 * Builds the benchmark scenes on top of the ordinary game level. The level's streamer gets one
 * plain chunk in place of its varied ones, and a workload component on the same object receives
 * the label, the counts and the templates it needs. A template holds a function that fills in an
 * object, so nothing of a chunk or soul exists until it is run.
 */
#include "scenes/bench/bench_scenes.h"

#include "assets/art_effects.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/bench/bench_soul.h"
#include "scenes/bench/bench_workload.h"
#include "scenes/run/bat.h"
#include "scenes/run/bear.h"
#include "scenes/run/chunks.h"
#include "scenes/run/game_level.h"
#include "scenes/run/ground.h"
#include "scenes/run/template_parts.h"
#include "state/names.h"
#include "world/sc_level_end.h"
#include "world/sc_obj_level.h"

using namespace kilat;

namespace kit {
namespace {

// Flat ground with one low hill, the same in every chunk; the streamer's enemy spots stay on it.
Template bench_chunk() {
  return {"chunk", [](GameObject& root) {
            World& world = root.world();
            scrolling_chunk_root(root);
            GroundStretch ground;
            // Heights are relative to kSurface: the hill climbs from x 3 to 6, stays 0.5 up until
            // 8 and is down again at 11. Both ends lie at 0, so that neighbouring chunks meet
            // without a step.
            for (Vec2 p : {Vec2{0, 0}, {3, 0}, {6, 0.5f}, {8, 0.5f}, {11, 0}, {kChunkLength, 0}})
              ground.top.push_back({p.x, p.y + kSurface});
            ground.joined_left = ground.joined_right = true;
            build_ground(world, &root, ground);
            // Only a rendered object can leave the view: the marker is an empty sprite.
            GameObject& end = world.create_object("end", &root);
            end.local_position = {kChunkLength, kSurface, 0};
            end.add<SpriteRenderer>();
            end.add<sc_level_end>();
            const std::pair<std::string_view, float> spots[] = {
                {objects::kEnemySpot1, 14}, {objects::kEnemySpot2, 18}, {objects::kEnemySpot3, 20}};
            for (const auto& [name, x] : spots)
              world.create_object(std::string(name), &root).local_position = {x, kSurface, 0};
          }};
}

Template bench_soul_template() {
  return {"soul", [](GameObject& o) {
            trigger_body(o, physics_layers::kPickup, {});
            animated(o, art::soul_wisp(), "Effects", 3);
            o.add<CircleCollider>(0.2f).set_trigger(true);
            o.add<bench_soul>();
          }};
}

}  // namespace

void build_bench_run(World& world, std::string_view label, int souls, int scale) {
  build_game_level(world);
  // The level must be built first: the object and its streamer are used without a null check.
  GameObject& level = *world.find(objects::kObjLevel);
  auto& streamer = *level.get<sc_obj_level>();
  // All nine entries are the same chunk, so whichever is picked, the ground does not vary between
  // runs.
  streamer.levelGame.assign(9, bench_chunk());

  auto& workload = level.add<bench_workload>();
  workload.scene_label = std::string(label);
  workload.souls = souls;
  workload.scale = scale;
  workload.preBear = bear_template();
  workload.preBat = bat_template();
  workload.preSoul = bench_soul_template();
}

void build_bench_heavy(World& world) {
  build_bench_run(world, kBenchHeavy, kBenchSouls);
}

void build_bench_light(World& world) {
  // Differs from the heavy run only in its label and in having no souls; both leave scale at its
  // default.
  build_bench_run(world, kBenchLight, 0);
}

}  // namespace kit
