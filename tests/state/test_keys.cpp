// The stored keys: names, first values and the counter rule.
#include <gtest/gtest.h>

#include <climits>

#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "support/run_fixture.h"

namespace {

class KeysTest : public kilat::testing::RunFixture {
 protected:
  kilat::PrefsStore& store_ = *prefs;
};

TEST_F(KeysTest, CounterRuleStartsMissingKeysAtOneAndNeverWraps) {
  keys::raise_counter(store_, keys::kKillBear);
  EXPECT_EQ(store_.get_int(keys::kKillBear), 1);
  keys::raise_counter(store_, keys::kKillBear);
  EXPECT_EQ(store_.get_int(keys::kKillBear), 2);
  store_.delete_key(keys::kKillBear);  // a counter deleted from the store starts again at 1
  keys::raise_counter(store_, keys::kKillBear);
  EXPECT_EQ(store_.get_int(keys::kKillBear), 1);
  store_.set_int(keys::kKillBat, INT_MAX);
  keys::raise_counter(store_, keys::kKillBat);
  EXPECT_EQ(store_.get_int(keys::kKillBat), INT_MAX);
}

TEST(Keys, MissionBoxKeysHaveNoLeadingZeros) {
  EXPECT_EQ(keys::mission_box(1), "missionbox1");
  EXPECT_EQ(keys::mission_box(27), "missionbox27");
}

}  // namespace
