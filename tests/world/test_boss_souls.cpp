// A boss pays all its souls whenever it dies: its souls hang on the oldest chunk, which may leave
// the view while they still rest or fly, on a run whose floor scrolls on.
#include <gtest/gtest.h>

#include <string>

#include "assets/art_boss.h"
#include "enemies/enemy_rig.h"
#include "enemies/sc_boss1.h"
#include "world/sc_level.h"
#include "world/sc_obj_level.h"
#include "world/sc_particle_item.h"
#include "world/sc_teks_distance.h"
#include "world/sc_teks_soul.h"

namespace {

using namespace kilat;

class BossSoulsTest : public kilat::testing::EnemyRig {
 protected:
  // Flat chunks only, so that the hero runs on without jumping; no bears or bats, no hits.
  void start_flat_run() {
    start_flat_run_without_enemies();
    hero().delayKebal = -1e9f;
  }
  GameObject& summon() {
    script<sc_teks_distance>(objects::kTxtDistance).jarak = 119;
    GameObject& cont = object(objects::kBossCont);
    for (int i = 0; i < 14 && cont.child_count() == 0; ++i) frames(1);
    EXPECT_EQ(cont.child_count(), 1u);
    return cont.child(0);
  }
  int collected() { return script<sc_teks_soul>(objects::kTxtSoul).jml_soul; }
};

// Kills one second apart over more than one chunk's passage (25 units at 3 units per second,
// 8.3 s): in some of them the oldest chunk leaves while the souls rest or fly.
TEST_F(BossSoulsTest, ABossKilledAtAnyMomentOfAChunksPassagePaysAllItsSouls) {
  int left_under_souls = 0;  // cases in which the souls' chunk went while they were out
  for (int second = 0; second < 9; ++second) {
    SCOPED_TRACE("killed " + std::to_string(second) + " s after the glide");
    start_flat_run();
    GameObject& b = summon();
    frames(120 + 60 * second);  // its glide in, then the moment of this case
    b.get<sc_boss1>()->darah_boss1 = 1;
    // A sword: a shuriken would be taken by a ball charging at the claw.
    strike(b, tags::kMixSword, {art::boss_body_centre().x, art::boss_body_centre().y, 0});
    Obj boss(b);
    for (int f = 0; f < 400 && boss.get(); ++f) frames(1);
    ASSERT_FALSE(boss.get()) << "the explosion ends and the souls come out";
    const int released = static_cast<int>(world.find_all_scripts<sc_particle_item>().size());
    ASSERT_GE(released, 80);
    const int before = collected();
    Obj carrier(object(objects::kObjLevel).child(0));
    frames(300);
    left_under_souls += carrier.get() ? 0 : 1;
    EXPECT_EQ(collected() - before, released);
    EXPECT_TRUE(world.find_all_scripts<sc_particle_item>().empty());
    EXPECT_FALSE(hero().statHeroMati);
  }
  EXPECT_GT(left_under_souls, 0);
}

}  // namespace
