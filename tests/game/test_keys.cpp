// The stored keys: names, first values and the counter rule.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "platform/prefs_store.h"
#include "state/keys.h"
#include "support/log_capture.h"

namespace {

class KeysTest : public ::testing::Test {
 protected:
  // The comma expression creates the folder before the store gets a path inside it. It reads dir_,
  // so dir_ has to stay declared above store_: members are initialised in the order of their
  // declaration.
  KeysTest()
      : dir_(std::filesystem::path(::testing::TempDir()) /
             ("keys-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
        store_((std::filesystem::create_directories(dir_), (dir_ / "prefs.dat").string())) {}
  ~KeysTest() override { std::filesystem::remove_all(dir_); }
  kilat::testing::LogCapture log_;
  std::filesystem::path dir_;
  kilat::PrefsStore store_;
};

TEST_F(KeysTest, CounterRuleStartsMissingKeysAtOneAndNeverWraps) {
  keys::raise_counter(store_, keys::kKillBear);
  EXPECT_EQ(store_.get_int(keys::kKillBear), 1);
  keys::raise_counter(store_, keys::kKillBear);
  EXPECT_EQ(store_.get_int(keys::kKillBear), 2);
  store_.delete_key(keys::kKillBear);  // a counter deleted from the store starts again at 1
  keys::raise_counter(store_, keys::kKillBear);
  EXPECT_EQ(store_.get_int(keys::kKillBear), 1);
  // One more than INT_MAX would overflow a signed int, so a full counter has to stay where it is.
  store_.set_int(keys::kKillBat, INT_MAX);
  keys::raise_counter(store_, keys::kKillBat);
  EXPECT_EQ(store_.get_int(keys::kKillBat), INT_MAX);
}

// The number is written without padding: box 1 is missionbox1, and missionbox01 is a different
// key.
TEST(Keys, MissionBoxKeysHaveNoLeadingZeros) {
  EXPECT_EQ(keys::mission_box(1), "missionbox1");
  EXPECT_EQ(keys::mission_box(27), "missionbox27");
}

}  // namespace
