// The hero's script as its every-frame readers keep it: it answers as a lookup by name and type
// would, follows a hero that goes or comes, and outlives neither the script nor its keeper.
#include <gtest/gtest.h>

#include <memory>

#include "hero/kept_hero.h"
#include "platform/core/lookup_error.h"
#include "state/names.h"

namespace kilat {
namespace {

class KeptHeroTest : public ::testing::Test {
 protected:
  // A bare object carrying the script: nothing starts it, since no frame is advanced.
  sc_hero& make_hero() { return world.create_object(std::string(objects::kHero)).add<sc_hero>(); }
  void end_frame() { world.finish_frame(); }
  World world;
};

TEST_F(KeptHeroTest, AnswersTheActiveHerosScriptAndNamesAMissingOne) {
  KeptHero kept;
  EXPECT_THROW(kept.get(world), LookupError);
  sc_hero& hero = make_hero();
  EXPECT_EQ(&kept.get(world), &hero);
  hero.object().set_active(false);  // a lookup by name sees only active objects
  EXPECT_THROW(kept.get(world), LookupError);
  hero.object().set_active(true);
  EXPECT_EQ(&kept.get(world), &hero);
}

TEST_F(KeptHeroTest, AHeroThatGoesIsLetGoAndTheNextOneFound) {
  KeptHero first, second, third;
  sc_hero& old_hero = make_hero();
  for (KeptHero* k : {&first, &second, &third}) EXPECT_EQ(&k->get(world), &old_hero);
  world.destroy(old_hero.object());
  end_frame();
  EXPECT_THROW(first.get(world), LookupError);
  sc_hero& new_hero = make_hero();
  for (KeptHero* k : {&first, &second, &third}) EXPECT_EQ(&k->get(world), &new_hero);
}

TEST_F(KeptHeroTest, AScriptTakenOffItsObjectIsLetGo) {
  KeptHero kept;
  sc_hero& hero = make_hero();
  EXPECT_EQ(&kept.get(world), &hero);
  world.destroy(hero);
  EXPECT_THROW(kept.get(world), LookupError);  // marked for removal: no longer found
  end_frame();
  EXPECT_THROW(kept.get(world), LookupError);
  sc_hero& again = world.find(objects::kHero)->add<sc_hero>();
  EXPECT_EQ(&kept.get(world), &again);
}

TEST_F(KeptHeroTest, KeepersThatGoFirstLeaveTheOthersKept) {
  sc_hero& hero = make_hero();
  auto a = std::make_unique<KeptHero>();
  auto b = std::make_unique<KeptHero>();
  auto c = std::make_unique<KeptHero>();
  for (KeptHero* k : {a.get(), b.get(), c.get()}) k->get(world);
  b.reset();  // from the middle of the script's keepers
  c.reset();  // the last one kept
  EXPECT_EQ(&a->get(world), &hero);
  world.destroy(hero.object());
  end_frame();  // reaches only the keeper still there
  EXPECT_THROW(a->get(world), LookupError);
}

}  // namespace
}  // namespace kilat
