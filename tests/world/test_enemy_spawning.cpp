// The streamer finds the enemies it places by their template names: the list's order does not
// decide which enemy stands where, and a list without one of them says which one is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/sc_enemy_bat.h"
#include "enemies/sc_enemy_bear.h"
#include "scenes/run/bat.h"
#include "scenes/run/bear.h"
#include "scenes/run/run_templates.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"

namespace {

using namespace kilat;

class EnemySpawningTest : public kilat::testing::RunFixture {
 protected:
  sc_obj_level& streamer() { return script<sc_obj_level>(objects::kObjLevel); }
};

TEST_F(EnemySpawningTest, AnyOrderOfTheListPlacesTwoBearsAndRowsOfBatsOnEveryNewChunk) {
  start_run();
  // Another template in front, and the bat before the bear.
  streamer().preEnemy = {kit::soul_template(), kit::bat_template(), kit::bear_template()};
  frames(1);

  const GameObject& level = object(objects::kObjLevel);
  ASSERT_EQ(level.child_count(), 6u);
  for (std::size_t c = 1; c < level.child_count(); ++c) {
    SCOPED_TRACE("chunk " + std::to_string(c));
    const GameObject& chunk = level.child(c);
    const Vec3 spot1 = chunk.find_child(objects::kEnemySpot1)->position();
    std::vector<const GameObject*> bears;
    int bats = 0;
    for (const GameObject* child : chunk.children()) {
      if (child->try_get<sc_enemy_bear>() != nullptr) bears.push_back(child);
      if (child->try_get<sc_enemy_bat>() != nullptr) ++bats;
      EXPECT_NE(child->name(), "soul");
    }
    ASSERT_EQ(bears.size(), 2u);
    EXPECT_EQ(bears[0]->name(), "bear");
    EXPECT_EQ(bears[0]->position(), spot1);
    EXPECT_EQ(bats % 2, 0);
    EXPECT_GE(bats, 8);
    EXPECT_LE(bats, 14);
  }
}

TEST_F(EnemySpawningTest, AListWithoutTheBatNamesTheMissingTemplateAndPlacesNoHalfChunk) {
  start_run();
  streamer().preEnemy = {kit::bear_template()};
  frames(1);
  EXPECT_TRUE(log.contains("sc_obj_level.start on \"obj_level\": enemy template \"bat\""));
  // The chunk it was filling got neither the bat nor the bears.
  const GameObject& level = object(objects::kObjLevel);
  ASSERT_GE(level.child_count(), 2u);
  EXPECT_TRUE(world.find_all_with_tag(tags::kEnemy).empty());
}

}  // namespace
