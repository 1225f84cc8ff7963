// The frame loop of a run's worth of physics: scrolling ground chunks with static colliders,
// kinematic projectiles and flyers with triggers, soul pickups, and a dynamic hero on the ground
// that tests for ground and slope every frame. Every object carries a frame-step script.
#include <benchmark/benchmark.h>

#include "platform/core/script.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace kilat {
namespace {

constexpr float kChunkLength = 25;
constexpr int kChunks = 8;

// Moves its object along x every frame and wraps it around a band of the level.
class Drift : public Script {
 public:
  void frame_step() override {
    object().translate_world({speed, 0, 0});
    const float x = object().local_position.x;
    if (x < -wrap) object().local_position.x += 2 * wrap;
    if (x > wrap) object().local_position.x -= 2 * wrap;
  }
  void trigger_begin(const Contact&) override { ++contacts; }
  void trigger_continue(const Contact&) override { ++contacts; }
  float speed = 0;
  float wrap = kChunkLength * kChunks / 2;
  long contacts = 0;
};

// The hero's physics work: the ground test and the slope ray every frame, a jump now and then.
class Runner : public Script {
 public:
  void frame_step() override {
    PhysicsWorld& physics = world().physics();
    const Vec2 feet = object().position().xy() + Vec2{0, -0.5f};
    grounded = physics.overlap_circle(feet, 0.2f, ground) != nullptr;
    RayHit hit;
    if (physics.raycast(object().position().xy(), {0, -1}, 3, ground, hit)) slope = hit.normal.x;
    if (grounded && ++frames % 90 == 0) object().get<RigidBody>()->add_force({0, 300});
  }
  std::uint32_t ground = layer_mask({physics_layers::kGround});
  bool grounded = false;
  float slope = 0;
  long frames = 0;
};

void build_run(World& world, int movers) {
  for (int i = 0; i < kChunks; ++i) {
    GameObject& chunk = world.create_object("chunk");
    chunk.local_position = {kChunkLength * static_cast<float>(i - kChunks / 2), 0, 0};
    chunk.add<Drift>().speed = -0.05f;
    GameObject& ground = world.create_object("ground", &chunk);
    ground.local_position = {0, -0.5f, 0};
    ground.set_layer(physics_layers::kGround);
    ground.add<Drift>();
    ground.add<BoxCollider>(Vec2{kChunkLength, 1});
    for (int k = 0; k < 5; ++k) {  // flyers: kinematic triggers riding on the chunk
      GameObject& bat = world.create_object("bat", &chunk);
      bat.local_position = {static_cast<float>(k * 5 - 10), 2.5f, 0};
      bat.set_layer(physics_layers::kEnemy);
      bat.add<Drift>();
      bat.add<RigidBody>(RigidBody::BodyType::Kinematic);
      bat.add<CircleCollider>(0.4f).set_trigger(true);
    }
    for (int k = 0; k < 3; ++k) {  // soul pickups: triggers without a body
      GameObject& soul = world.create_object("soul", &chunk);
      soul.local_position = {static_cast<float>(k * 7 - 7), 1, 0};
      soul.set_layer(physics_layers::kPickup);
      soul.add<Drift>();
      soul.add<CircleCollider>(0.2f).set_trigger(true);
    }
  }
  GameObject& hero = world.create_object("hero");
  hero.local_position = {0, 0.5f, 0};
  hero.set_layer(physics_layers::kHero);
  hero.add<Runner>();
  hero.add<BoxCollider>(Vec2{0.8f, 1});
  hero.add<RigidBody>().set_freeze_rotation(true);
  for (int i = 0; i < movers; ++i) {  // shurikens: kinematic triggers moved by their transform
    GameObject& shuriken = world.create_object("shuriken");
    shuriken.local_position = {static_cast<float>(i % 50) * 4 - 100, 0.5f + 0.1f * (i % 20), 0};
    shuriken.set_layer(physics_layers::kAttack);
    shuriken.add<Drift>().speed = 0.1f;
    shuriken.add<RigidBody>(RigidBody::BodyType::Kinematic);
    shuriken.add<CircleCollider>(0.25f).set_trigger(true);
  }
}

// 200 objects with the default 119 shurikens (8 chunks × 10 objects + the hero + shurikens).
void BM_PhysicsFrame(benchmark::State& state) {
  World world;
  build_run(world, static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) world.step(1.0f / 60);  // warm: pairs and buffers in place
  long contacts_before = 0;
  for (Drift* d : world.find_all_scripts<Drift>()) contacts_before += d->contacts;
  for (auto _ : state) world.step(1.0f / 60);
  long contacts = -contacts_before;
  for (Drift* d : world.find_all_scripts<Drift>()) contacts += d->contacts;
  state.counters["objects"] = static_cast<double>(world.object_count());
  state.counters["trigger_events_per_frame"] =
      static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsFrame)->Arg(119)->Arg(919)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kilat
