// The goods' table: levels read through it keep to their line's range, every step below a top has
// a price, and what the hero's screen says each level does is what the run does at that level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/enemy_rig.h"
#include "enemies/sc_enemy_bear.h"
#include "hero/sc_shuriken.h"
#include "platform/os/log.h"
#include "platform/render/trail_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/run/bear.h"
#include "state/goods.h"
#include "support/temp_folder.h"
#include "world/sc_level.h"

namespace {

using namespace kilat;

TEST(Goods, LevelsAreClampedToTheirLinesRangeAndMissingReadsTheFallback) {
  set_log_quiet(true);
  kilat::testing::TempFolder folder{"kilat-upgrades-"};
  PrefsStore store(folder.path() + "/prefs.dat");
  struct Case {
    const goods::Upgrade& line;
    std::optional<int> stored;  // nullopt: no key
    int fallback;
    int read;
  };
  const std::vector<Case> cases = {
      {goods::kLife, std::nullopt, 0, 0},
      {goods::kLife, std::nullopt, 1, 1},
      {goods::kLife, 5, 1, 5},
      {goods::kShuriken, 9, 0, 9},
      {goods::kShuriken, 10, 0, 9},
      {goods::kSword, INT_MAX, 0, 9},
      {goods::kSword, -1, 0, 0},
      {goods::kSword, INT_MIN, 0, 0},
      {goods::kKick, 4, 0, 4},
      {goods::kKick, 5, 0, 4},
      {goods::kBlast, INT_MAX, 0, 4},
      {goods::kBlast, 2, 0, 2},
      {goods::kJutsu, INT_MIN, 0, 0},
      {goods::kJutsu, std::nullopt, 99, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.key) + " = " + (c.stored ? std::to_string(*c.stored) : "none"));
    if (c.stored) {
      store.set_int(c.line.key, *c.stored);
    } else {
      store.delete_key(c.line.key);
    }
    EXPECT_EQ(goods::level(store, c.line, c.fallback), c.read);
    EXPECT_EQ(&goods::effect(store, c.line),
              &c.line.effects[static_cast<std::size_t>(goods::level(store, c.line))]);
  }
  EXPECT_EQ(store.get_int(goods::kSword.key), INT_MIN) << "reading changes nothing stored";
  set_log_quiet(false);
}

// A line whose step has no price would sell that level for nothing; two goods on one key or one
// name would be bought, stored or shown as each other.
TEST(Goods, EveryStepBelowATopHasAPriceAndNoTwoGoodsShareAKeyOrAName) {
  std::set<std::string_view> stored, named;
  for (const goods::Upgrade* line : goods::kUpgrades) {
    SCOPED_TRACE(line->name);
    ASSERT_GE(line->top, 2);
    ASSERT_LE(line->top, goods::kMaxTop);
    for (int level = 1; level < line->top; ++level) EXPECT_GT(goods::price(*line, level), 0);
    for (std::size_t i = static_cast<std::size_t>(line->top) - 1; i < line->prices.size(); ++i)
      EXPECT_EQ(line->prices[i], 0) << "a price past the top is never charged";
    EXPECT_EQ(goods::price(*line, 0), goods::price(*line, 1)) << "a level below 1 pays the first";
    EXPECT_TRUE(stored.insert(line->key).second);
    EXPECT_TRUE(named.insert(line->name).second);
  }
  // Every item, however many the table holds, and the crystal barter beside them.
  std::vector<const goods::Good*> every_good(goods::kItems.begin(), goods::kItems.end());
  every_good.push_back(&goods::kCrystal);
  for (const goods::Good* good : every_good) {
    SCOPED_TRACE(good->name);
    EXPECT_GT(good->price, 0);
    EXPECT_TRUE(stored.insert(good->key).second);
    EXPECT_TRUE(named.insert(good->name).second);
  }
}

// ---------------------------------------------------------------- said and done

// What the run does at one level of every line, measured on the hero, its attacks and a bear.
struct Done {
  int life_percent = 0;      // of a hit's strength that the hero loses
  std::array<int, 4> hit{};  // a bear's loss to a shuriken, a slash, a kick and a thunder strike
  int star_size = 0;         // the thrown shuriken's scale, in percent
  bool star_trail = false;
  int kick_speed = 0;  // the level's scroll speed while the hero kicks
  bool kick_button = false;
  int blade_charge = 0;  // off the blasting sword's counter in one physics step
  int jutsu_charge = 0;  // off the jutsu's counter in one frame
};

constexpr std::array<std::string_view, 4> kTags = {tags::kMixShuriken, tags::kMixSword,
                                                   tags::kMixJumpkick, tags::kJutsuLightning};

class GoodsSaidAndDone : public kilat::testing::EnemyRig {
 protected:
  void store_every_line_at(int level) {
    for (const goods::Upgrade* line : goods::kUpgrades) prefs->set_int(line->key, level);
  }

  std::string said(const goods::Upgrade& line) {
    world.load_scene_now(scenes::kEquipmentMenu);
    frames(1);
    return object("info_" + std::string(line.name)).get<UiText>()->text;
  }

  Done done() {
    Done d;
    start_clear_run();
    const float life = hero().darah_hero;
    hero().delayKebal = 1000;  // past the run's first invulnerability
    world.send(world.find(objects::kHero), messages::kHeroKena, 0.3f);
    d.life_percent = static_cast<int>(std::lround(100 * (life - hero().darah_hero) / 0.3f));

    GameObject& bear = spawn(kit::bear_template(), {30, 1, 0});
    auto& health = bear.get<sc_enemy_bear>()->darah_beruang;
    for (std::size_t i = 0; i < kTags.size(); ++i) {
      health = 1000;
      strike(bear, kTags[i]);
      d.hit[i] = 1000 - health;
    }

    const int jutsu_from = hero().jutsu_counter();
    hero().throw_shuriken();
    frames(1);
    d.jutsu_charge = jutsu_from - hero().jutsu_counter();
    hero().throw_shuriken_angkat();
    for (Obj star : world.find_all_with_tag(tags::kMixShuriken))
      if (const auto* script = star->existing<sc_shuriken>()) {
        d.star_size = static_cast<int>(std::lround(100 * star->local_scale.x));
        d.star_trail = script->trail->enabled();
      }

    const int blade_from = hero().blade_counter();
    hero().sword_slash();
    for (int n = 0; n < 3 && hero().blade_counter() == blade_from; ++n) frames(1);
    d.blade_charge = blade_from - hero().blade_counter();
    hero().sword_slash_angkat();

    d.kick_button = object(objects::kBtnJumpKick).get<UiRawImage>()->enabled();
    hero().tendangan_udara();
    frames(2);
    d.kick_speed = static_cast<int>(-object(objects::kObjLevel).child(0).get<sc_level>()->speed_bg);
    return d;
  }
};

// Each line's sentence, with the numbers it states, and those numbers as the run shows them.
struct Saying {
  const goods::Upgrade& line;
  std::regex sentence;
  // The sentence's captures as they must read, from what the run did at this level (`done`),
  // with no upgrade at all (`bare`), and the lowest level that charges (`charges_from`).
  std::vector<std::string> (*expected)(const Done& done, const Done& bare, int charges_from);
};

std::string num(int v) {
  return std::to_string(v);
}

TEST_F(GoodsSaidAndDone, TheHeroScreenSaysWhatEachLevelDoesInTheRun) {
  const std::vector<Saying> sayings = {
      {goods::kLife, std::regex(R"(Hits take (\d+)% of their strength)"),
       [](const Done& d, const Done&, int) { return std::vector{num(d.life_percent)}; }},
      {goods::kShuriken, std::regex(R"(Hits for (\d+), size (\d+)%(, trail)?)"),
       [](const Done& d, const Done&, int) {
         return std::vector{num(d.hit[0]), num(d.star_size),
                            std::string(d.star_trail ? ", trail" : "")};
       }},
      {goods::kSword, std::regex(R"(Slash damage \+(\d+), longer reach)"),
       [](const Done& d, const Done& bare, int) {
         return std::vector{num(d.hit[1] - bare.hit[1])};
       }},
      {goods::kKick, std::regex(R"((Rush at|Key only: rush) (\d+) m/s, damage \+(\d+))"),
       [](const Done& d, const Done& bare, int) {
         return std::vector{std::string(d.kick_button ? "Rush at" : "Key only: rush"),
                            num(d.kick_speed), num(d.hit[2] - bare.hit[2])};
       }},
      {goods::kBlast,
       std::regex(
           R"(Hold the sword: a blade, charge x(\d+)|Locked until Lv\.(\d+): a flying blade)"),
       [](const Done& d, const Done&, int from) {
         return d.blade_charge > 0 ? std::vector<std::string>{num(d.blade_charge), ""}
                                   : std::vector<std::string>{"", num(from)};
       }},
      {goods::kJutsu,
       std::regex(R"(Hold the shuriken: thunder \+(\d+)|Locked until Lv\.(\d+): thunder)"),
       [](const Done& d, const Done& bare, int from) {
         return d.jutsu_charge > 0 ? std::vector<std::string>{num(d.hit[3] - bare.hit[3]), ""}
                                   : std::vector<std::string>{"", num(from)};
       }},
  };
  for (const goods::Upgrade* line : goods::kUpgrades)
    ASSERT_TRUE(std::any_of(sayings.begin(), sayings.end(),
                            [line](const Saying& s) { return &s.line == line; }))
        << line->name << ": a line whose sentence nothing here checks";

  // Every level the hero's screen can show, 0 (a store edited by hand) to the highest top.
  std::vector<Done> run;
  std::vector<std::vector<std::string>> screen;
  for (int level = 0; level <= goods::kMaxTop; ++level) {
    store_every_line_at(level);
    screen.emplace_back();
    for (const Saying& s : sayings) screen.back().push_back(said(s.line));
    run.push_back(done());
  }
  // The lowest level from which each charge works, as the run shows it.
  auto first = [&](int Done::*charge) {
    for (int level = 0; level <= goods::kMaxTop; ++level)
      if (run[static_cast<std::size_t>(level)].*charge > 0) return level;
    return -1;
  };
  const int blade_from = first(&Done::blade_charge), jutsu_from = first(&Done::jutsu_charge);

  for (int level = 0; level <= goods::kMaxTop; ++level) {
    for (std::size_t i = 0; i < sayings.size(); ++i) {
      const Saying& s = sayings[i];
      const std::string& text = screen[static_cast<std::size_t>(level)][i];
      SCOPED_TRACE(std::string(s.line.name) + " at level " + num(level) + ": \"" + text + "\"");
      std::smatch m;
      ASSERT_TRUE(std::regex_match(text, m, s.sentence));
      const std::vector<std::string> want =
          s.expected(run[static_cast<std::size_t>(level)], run[0],
                     &s.line == &goods::kBlast ? blade_from : jutsu_from);
      ASSERT_EQ(m.size(), want.size() + 1);
      for (std::size_t g = 0; g < want.size(); ++g) EXPECT_EQ(m[g + 1].str(), want[g]) << g;
    }
  }
  // The run really moves with the levels: a table that did nothing would say nothing either.
  EXPECT_GT(run[9].hit[0], run[0].hit[0]);
  EXPECT_LT(run[9].life_percent, run[0].life_percent);
  EXPECT_GT(blade_from, 0);
  EXPECT_GT(jutsu_from, 0);
}

}  // namespace
