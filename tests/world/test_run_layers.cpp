// The run's collision matrix keeps every pair that a script answers and drops the crowds that
// nobody answers; it holds for the run only.
#include "platform/physics/physics_world.h"
#include "scenes/run/run_layers.h"
#include "support/run_fixture.h"

namespace kilat::testing {
namespace {

using namespace physics_layers;

// One row of the table: two layers, whether they should collide, and the reason, which is printed
// when the check fails.
struct LayerPair {
  const char* why;
  int a, b;
  bool meet;
};

TEST(RunLayers, KeepWhatScriptsAnswerAndDropTheCrowds) {
  const CollisionMatrix m = kit::run_collision_matrix();
  // Each pair is listed in one order only, because the loop below asks the matrix both ways round.
  // A setting made for (a, b) but not for (b, a) fails on the second check.
  const LayerPair pairs[] = {
      {"a soul pickup is collected by the hero", kPickup, kHero, true},
      {"enemies hurt the hero's body", kEnemy, kHero, true},
      {"attacks hurt enemies", kAttack, kEnemy, true},
      {"a shuriken stops on the ground", kAttack, kGround, true},
      {"the hero stands on the ground", kHero, kGround, true},
      {"the hero falls onto the fall limit", kHero, kDefault, true},
      {"objects left on the default layer still meet enemies", kDefault, kEnemy, true},
      {"pickups overlap each other by the hundred", kPickup, kPickup, false},
      {"pickups and enemies answer nothing of each other", kPickup, kEnemy, false},
      {"pickups ignore the fall limit", kPickup, kDefault, false},
      {"bats overlap each other in rows", kEnemy, kEnemy, false},
      {"enemies ride the ground without asking", kEnemy, kGround, false},
  };
  for (const LayerPair& p : pairs) {
    EXPECT_EQ(m.layers_collide(p.a, p.b), p.meet) << p.why;
    EXPECT_EQ(m.layers_collide(p.b, p.a), p.meet) << p.why << " (the other way)";
  }
}

// The fixture needs a name other than RunLayers, since googletest does not let TEST and TEST_F
// share a suite name.
class RunLayersScene : public RunFixture {};

TEST_F(RunLayersScene, HoldForTheRunOnly) {
  start_run();
  EXPECT_FALSE(world.physics().layers_collide(kPickup, kEnemy));
  world.load_scene_now(scenes::kTestControllers);
  // The run drops both of these pairs, so each reads false here if its matrix outlives the change
  // of scene.
  EXPECT_TRUE(world.physics().layers_collide(kPickup, kEnemy));
  EXPECT_TRUE(world.physics().layers_collide(kEnemy, kEnemy));
}

}  // namespace
}  // namespace kilat::testing
