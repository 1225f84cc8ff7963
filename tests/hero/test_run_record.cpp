// The run record that the hero writes when the death screen sends "simpan_playerpref": deaths,
// last and farthest distance, the new-record flag and the souls, with missing keys and full
// counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "hero/sc_hero.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_teks_distance.h"
#include "world/sc_teks_soul.h"

namespace {

using namespace kilat;

// The top of the 32-bit signed range, where the deaths and souls counters have to stop instead of
// wrapping to negative.
constexpr int kMax = std::numeric_limits<std::int32_t>::max();

// Each test starts a run, puts values into the two counter scripts and the prefs store, sends the
// hero the save message and compares the stored keys. The results are read with no frame in
// between, so the record has to be written before the send returns.
class HeroRunRecordTest : public kilat::testing::RunFixture {
 protected:
  void start() {
    start_run();
    frames(1);
  }
  /// Ends the run at `metres` with `souls`, as the death screen does.
  void save(int metres, int souls) {
    script<sc_teks_distance>(objects::kTxtDistance).jarak = metres;
    script<sc_teks_soul>(objects::kTxtSoul).jml_soul = souls;
    world.send(world.find(objects::kHero), messages::kSimpanPlayerpref);
  }
  // An empty result keeps a missing key apart from a stored 0, which get_int alone would not show.
  std::optional<int> key(std::string_view name) {
    if (!prefs->has_key(name)) return std::nullopt;
    return prefs->get_int(name);
  }
  // An empty value leaves the store untouched; it does not remove a key that is already there.
  void set(std::string_view name, std::optional<int> value) {
    if (value) prefs->set_int(name, *value);
  }
};

TEST_F(HeroRunRecordTest, WithoutTheRunsCountersNothingIsSaved) {
  start();
  sc_hero& hero = script<sc_hero>(objects::kHero);
  // With both pointers null the save has to stop before its first write: even the death count,
  // which needs neither counter, must stay missing.
  hero.jarakRun = nullptr;
  hero.soulRun = nullptr;
  world.send(world.find(objects::kHero), messages::kSimpanPlayerpref);
  for (std::string_view k : {keys::kHeroDead, keys::kLastDistance, keys::kTotalSoul})
    EXPECT_FALSE(prefs->has_key(k)) << k;
  EXPECT_TRUE(log.contains("no distance or soul counter")) << "the record says why it is missing";
}

struct RecordCase {
  const char* name;
  // The store before the run ends (none: the key is missing).
  std::optional<int> hero_dead, max_distance, total_soul;
  int metres, souls;
  // The store after.
  int hero_dead_after;
  // Empty means that the key must still be missing after the save, not that it is left unchecked.
  std::optional<int> max_distance_after;
  int new_record, total_soul_after;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << c.name;
}

class HeroRecordTableTest : public HeroRunRecordTest,
                            public ::testing::WithParamInterface<RecordCase> {};

TEST_P(HeroRecordTableTest, RecordFollowsTheCounterAndDistanceRules) {
  const RecordCase& c = GetParam();
  start();
  set(keys::kHeroDead, c.hero_dead);
  set(keys::kMaxDistance, c.max_distance);
  set(keys::kTotalSoul, c.total_soul);
  save(c.metres, c.souls);
  EXPECT_EQ(key(keys::kHeroDead), c.hero_dead_after);
  EXPECT_EQ(key(keys::kLastDistance), c.metres);
  EXPECT_EQ(key(keys::kMaxDistance), c.max_distance_after);
  // An empty optional never equals a number, so the flag must be written as 0 for a run without a
  // record; leaving the key out fails.
  EXPECT_EQ(key(keys::kStatNewRecord), c.new_record);
  EXPECT_EQ(key(keys::kTotalSoul), c.total_soul_after);
  EXPECT_EQ(log.count("SIMPAN PLAYER PREF"), 1u);
}

constexpr std::nullopt_t kNone = std::nullopt;

// A record needs a strictly greater distance, with a missing key counting as 0: 301 beats 300,
// while 300 ties and a first run of 0 metres leaves the maximum unwritten. In SoulsSaturate, kMax
// - 3 plus 10 would pass the limit by 7, so the total stops at kMax.
INSTANTIATE_TEST_SUITE_P(
    HeroRecord, HeroRecordTableTest,
    ::testing::Values(
        // name, dead, max, souls before; metres, souls of the run; dead, max, record, souls after
        RecordCase{"FirstRunEver", kNone, kNone, kNone, 57, 12, 1, 57, 1, 12},
        RecordCase{"FirstRunOfZeroMetresIsNoRecord", kNone, kNone, kNone, 0, 0, 1, kNone, 0, 0},
        RecordCase{"ZeroMetresAgainstZero", 0, 0, 0, 0, 3, 1, 0, 0, 3},
        RecordCase{"TieIsNoRecord", 4, 300, 100, 300, 5, 5, 300, 0, 105},
        RecordCase{"ShorterIsNoRecord", 4, 300, 100, 299, 5, 5, 300, 0, 105},
        RecordCase{"LongerIsARecord", 4, 300, 100, 301, 5, 5, 301, 1, 105},
        RecordCase{"DeathsSaturate", kMax, 10, 0, 11, 0, kMax, 11, 1, 0},
        RecordCase{"SoulsSaturate", 0, 10, kMax - 3, 5, 10, 1, 10, 0, kMax},
        RecordCase{"SoulsAtTheMaximumStay", 0, 10, kMax, 5, 1, 1, 10, 0, kMax}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroRunRecordTest, EveryCallAddsTheRunsSoulsAgain) {
  start();
  prefs->set_int(keys::kTotalSoul, 40);
  save(120, 25);
  // Nothing marks the run as saved already, so the souls go 40, 65, 90 and the deaths 0, 1, 2.
  save(120, 25);
  EXPECT_EQ(prefs->get_int(keys::kTotalSoul), 90);
  EXPECT_EQ(prefs->get_int(keys::kHeroDead), 2);
  EXPECT_EQ(prefs->get_int(keys::kMaxDistance), 120);
  EXPECT_EQ(prefs->get_int(keys::kStatNewRecord), 0) << "the second call ties the first";
  EXPECT_EQ(log.count("SIMPAN PLAYER PREF"), 2u);
}

TEST_F(HeroRunRecordTest, RecordOfARealRunReadsTheCounters) {
  start();
  frames(13 * 5 + 2);  // five metres counted
  // Taken from the counter instead of assumed, and no frame runs before the save, so both distance
  // keys must match it exactly. It has to be above 0, or the run would set no record.
  const int metres = script<sc_teks_distance>(objects::kTxtDistance).jarak;
  ASSERT_GT(metres, 0);
  world.send(world.find(objects::kTxtSoul), messages::kTambahSoul);
  world.send(world.find(objects::kTxtSoul), messages::kTambahSoul);
  world.send(world.find(objects::kHero), messages::kSimpanPlayerpref);
  EXPECT_EQ(prefs->get_int(keys::kLastDistance), metres);
  EXPECT_EQ(prefs->get_int(keys::kMaxDistance), metres);
  EXPECT_EQ(prefs->get_int(keys::kStatNewRecord), 1);
  EXPECT_EQ(prefs->get_int(keys::kTotalSoul), 2);
}

}  // namespace
