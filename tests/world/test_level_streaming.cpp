// The level streamer and its chunks in the real run scene: the first stretch of floor, the pools
// that alternate every 120 m, the enemies on every new chunk, the swap that keeps six chunks, the
// speed message and the moments when the floor stands still.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "screens/sc_pause_gameplay.h"
#include "support/run_fixture.h"
#include "world/sc_level.h"
#include "world/sc_obj_level.h"
#include "world/sc_teks_distance.h"

namespace {

using namespace kilat;
using kilat::testing::kFrame;

// The template a chunk was made from: its name is the template's, "chunk0" to "chunk8".
int template_of(const GameObject& chunk) {
  const std::string& name = chunk.name();
  if (name.rfind("chunk", 0) != 0) return -1;
  return std::stoi(name.substr(5));
}

std::vector<GameObject*> children_named(const GameObject& parent, std::string_view name) {
  std::vector<GameObject*> out;
  for (GameObject* c : parent.children())
    if (c->name() == name) out.push_back(c);
  return out;
}

class WorldStreamingTest : public kilat::testing::RunFixture {
 protected:
  GameObject& level() { return object(objects::kObjLevel); }
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  int& jarak() { return script<sc_teks_distance>(objects::kTxtDistance).jarak; }

  /// Appends one chunk through the message, as a leaving chunk does, and returns it.
  GameObject& append() {
    world.send(world.find(objects::kObjLevel), messages::kTanahTambahan);
    return level().child(level().child_count() - 1);
  }
  /// Appends and checks one chunk, then removes it again so the scene stays small.
  void append_and_drop(const std::function<void(GameObject&)>& check) {
    GameObject& chunk = append();
    check(chunk);
    world.destroy(Obj(chunk));
    world.finish_frame();
  }

  std::vector<float> chunk_xs() {
    std::vector<float> xs;
    for (GameObject* c : level().children()) xs.push_back(c->position().x);
    return xs;
  }

  /// A hero that neither falls into holes nor takes hits: it floats above the highest ground, as
  /// it would mid-jump, and its invulnerability never runs out. The floor then runs for minutes.
  void keep_hero_out_of_the_way() {
    GameObject& h = object(objects::kHero);
    RigidBody& body = *h.get<RigidBody>();
    body.set_gravity_scale(0);
    body.set_velocity({0, 0});
    h.set_position({0, 1, 0});
    hero().delayKebal = -100000;
  }
};

// ---------------------------------------------------------------- the first build

TEST_F(WorldStreamingTest, RunStartsWithSixChunksTheFirstOfTemplateZeroWithoutEnemies) {
  start_run();
  frames(1);
  ASSERT_EQ(level().child_count(), 6u);
  const float expected_x[] = {-8.5f, 16.5f, 41.5f, 66.5f, 91.5f, 116.5f};
  for (std::size_t i = 0; i < 6; ++i) {
    GameObject& chunk = level().child(i);
    SCOPED_TRACE(chunk.name());
    // Built in the first frame, the chunks start scrolling in the next one.
    EXPECT_FLOAT_EQ(chunk.position().x, expected_x[i]);
    EXPECT_FLOAT_EQ(chunk.position().y, 0);
    EXPECT_GE(template_of(chunk), 0);
    EXPECT_LE(template_of(chunk), 4);
    const std::size_t bears = children_named(chunk, "bear").size();
    const std::size_t bats = children_named(chunk, "bat").size();
    if (i == 0) {
      EXPECT_EQ(template_of(chunk), 0);
      EXPECT_EQ(bears, 0u);
      EXPECT_EQ(bats, 0u);
    } else {
      EXPECT_EQ(bears, 2u);
      EXPECT_EQ(bats % 2, 0u);
      EXPECT_GE(bats, 8u);
      EXPECT_LE(bats, 14u);
    }
  }
}

// ---------------------------------------------------------------- the pools

struct PoolCase {
  int jarak;
  int first, last;  // the templates an appended chunk may come from
};

TEST_F(WorldStreamingTest, AppendedChunkComesFromThePoolOfThePresentStretch) {
  start_run();
  frames(1);
  const PoolCase cases[] = {{0, 0, 4},   {119, 0, 4}, {120, 5, 8},  {239, 5, 8}, {240, 0, 4},
                            {359, 0, 4}, {360, 5, 8}, {1199, 5, 8}, {1200, 0, 4}};
  for (const PoolCase& c : cases) {
    SCOPED_TRACE("jarak " + std::to_string(c.jarak));
    jarak() = c.jarak;
    std::vector<int> seen(9, 0);
    for (int draw = 0; draw < 60; ++draw)
      append_and_drop([&](GameObject& chunk) {
        const int t = template_of(chunk);
        ASSERT_GE(t, c.first);
        ASSERT_LE(t, c.last);
        ++seen[static_cast<std::size_t>(t)];
        // Placed after the newest chunk, which is the last of the six.
        EXPECT_NEAR(chunk.position().x, level().child(5).position().x + 25, 1e-4);
      });
    for (int t = c.first; t <= c.last; ++t) EXPECT_GT(seen[static_cast<std::size_t>(t)], 0) << t;
  }
}

// ---------------------------------------------------------------- enemies

struct BatCase {
  int jarak;
  int n_low, n_high;  // the range that n, the number of bat pairs, is drawn from
};

TEST_F(WorldStreamingTest, EveryNewChunkGetsTwoBearsAndTwoRowsOfBatsByDistance) {
  start_run();
  frames(1);
  const BatCase cases[] = {{0, 4, 7},   {249, 4, 7}, {250, 4, 8}, {349, 4, 8},  {350, 5, 8},
                           {499, 5, 8}, {500, 5, 9}, {700, 6, 9}, {1000, 6, 11}};
  for (const BatCase& c : cases) {
    SCOPED_TRACE("jarak " + std::to_string(c.jarak));
    jarak() = c.jarak;
    int n_min = 1000, n_max = -1;
    bool second_bear_at[2] = {false, false};  // P2, P3
    bool second_row_at[2] = {false, false};
    for (int draw = 0; draw < 120; ++draw)
      append_and_drop([&](GameObject& chunk) {
        const Vec3 p1 = chunk.find_child(objects::kEnemySpot1)->position();
        const Vec3 p2 = chunk.find_child(objects::kEnemySpot2)->position();
        const Vec3 p3 = chunk.find_child(objects::kEnemySpot3)->position();
        auto at = [](const GameObject* o, Vec3 p) {
          return std::abs(o->position().x - p.x) < 1e-4f && std::abs(o->position().y - p.y) < 1e-4f;
        };
        // Children in the order they were made: the bears, then the bats pair by pair.
        std::vector<GameObject*> enemies;
        for (GameObject* o : chunk.children())
          if (o->name() == "bear" || o->name() == "bat") enemies.push_back(o);
        ASSERT_GE(enemies.size(), 2u);
        ASSERT_EQ(enemies[0]->name(), "bear");
        ASSERT_EQ(enemies[1]->name(), "bear");
        EXPECT_TRUE(at(enemies[0], p1));
        EXPECT_TRUE(at(enemies[1], p2) || at(enemies[1], p3));
        second_bear_at[at(enemies[1], p2) ? 0 : 1] = true;
        const std::size_t bats = enemies.size() - 2;
        ASSERT_EQ(bats % 2, 0u);
        const int n = static_cast<int>(bats / 2);
        n_min = std::min(n_min, n);
        n_max = std::max(n_max, n);
        for (int k = 0; k < n; ++k) {
          const Vec3 step{2.0f * static_cast<float>(k), 0, 0};
          const GameObject* row1 = enemies[2 + 2 * static_cast<std::size_t>(k)];
          const GameObject* row2 = enemies[3 + 2 * static_cast<std::size_t>(k)];
          ASSERT_EQ(row1->name(), "bat");
          ASSERT_EQ(row2->name(), "bat");
          EXPECT_TRUE(at(row1, p1 + step)) << "k " << k;
          EXPECT_TRUE(at(row2, p2 + step) || at(row2, p3 + step)) << "k " << k;
          second_row_at[at(row2, p2 + step) ? 0 : 1] = true;
        }
      });
    // Both ends of the range come up in 120 draws, and nothing outside it.
    EXPECT_EQ(n_min, c.n_low);
    EXPECT_EQ(n_max, c.n_high);
    // The second spot is drawn between P2 and P3, for the bear and for each pair of bats.
    EXPECT_TRUE(second_bear_at[0] && second_bear_at[1]);
    EXPECT_TRUE(second_row_at[0] && second_row_at[1]);
  }
}

// ---------------------------------------------------------------- the swap

TEST_F(WorldStreamingTest, LongRunKeepsSixJoinedChunksAndSwapsOnlyChunksThatLeftTheView) {
  start_run();
  frames(1);
  keep_hero_out_of_the_way();
  const Camera& camera = *world.main_camera()->get<Camera>();

  int removals = 0;
  int appended_in_stretch[3] = {0, 0, 0};  // distance below 120, 120 to 239, 240 and on
  Obj newest(level().child(5));
  for (int f = 0; f < 3600; ++f) {
    world.advance(kFrame);
    // Within the frame the leaving chunk still exists beside its replacement.
    std::vector<GameObject*> pending;
    for (GameObject* c : level().children())
      if (c->destroy_pending()) pending.push_back(c);
    if (pending.empty()) {
      ASSERT_EQ(level().child_count(), 6u) << "frame " << f;
    } else {
      ASSERT_EQ(pending.size(), 1u) << "frame " << f;
      ASSERT_EQ(level().child_count(), 7u) << "frame " << f;
      GameObject& leaving = *pending[0];
      EXPECT_EQ(&leaving, &level().child(0)) << "frame " << f;
      // Its right-hand end has passed the left edge of the view.
      const float view_left = camera.view_rect().x;
      EXPECT_LT(leaving.position().x + 25, view_left) << "frame " << f;
      EXPECT_GT(leaving.position().x + 25, view_left - 0.2f) << "frame " << f;
      ++removals;
    }
    GameObject& last = level().child(level().child_count() - 1);
    if (&last != newest.get()) {
      const int j = jarak();
      const int t = template_of(last);
      SCOPED_TRACE("appended at " + std::to_string(j) + " m");
      if ((j / 120) % 2 == 1) {
        EXPECT_GE(t, 5);
        EXPECT_LE(t, 8);
      } else {
        EXPECT_GE(t, 0);
        EXPECT_LE(t, 4);
      }
      ++appended_in_stretch[std::min(j / 120, 2)];
      newest = Obj(last);
    }
    world.finish_frame();
    ASSERT_EQ(level().child_count(), 6u) << "frame " << f;
    const std::vector<float> xs = chunk_xs();
    // Neighbours stay joined, up to the rounding of 3600 steps.
    for (std::size_t i = 1; i < xs.size(); ++i) ASSERT_NEAR(xs[i] - xs[i - 1], 25, 1e-2) << f;
  }
  // Neither a failed lookup nor a message without receiver was logged ('... on "object"').
  EXPECT_FALSE(log.contains(" on \""));
  EXPECT_GE(removals, 6);
  EXPECT_GT(appended_in_stretch[0], 0);
  EXPECT_GT(appended_in_stretch[1], 0);
  EXPECT_GT(appended_in_stretch[2], 0);
}

TEST_F(WorldStreamingTest, RemovedChunkTakesItsEnemiesAlong) {
  start_run();
  frames(1);
  // The first chunk has no enemies; the second one goes second.
  GameObject& second = level().child(1);
  std::vector<Obj> on_it;
  for (GameObject* c : second.children()) on_it.emplace_back(*c);
  ASSERT_GT(children_named(second, "bat").size(), 0u);
  Obj chunk(second);
  world.send(chunk, messages::kHilangkanLevel);
  EXPECT_EQ(level().child_count(), 7u);  // the new chunk is there before the old one goes
  world.finish_frame();
  EXPECT_FALSE(chunk.get());
  for (const Obj& o : on_it) EXPECT_FALSE(o.get());
  EXPECT_EQ(level().child_count(), 6u);
}

// ---------------------------------------------------------------- speed

TEST_F(WorldStreamingTest, SpeedMessageReachesOnlyTheChunksThatExistAndLeavesAGap) {
  start_run();
  frames(1);
  world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, -7.0f);
  std::vector<float> before = chunk_xs();
  frames(60);
  std::vector<float> after = chunk_xs();
  ASSERT_EQ(after.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(after[i] - before[i], -7, 1e-3) << i;

  // Appended before the next speed message: it keeps its template's speed.
  GameObject& late = append();
  GameObject& ahead = level().child(level().child_count() - 2);
  EXPECT_FLOAT_EQ(late.get<sc_level>()->speed_bg, -3);
  EXPECT_NEAR(late.position().x - ahead.position().x, 25, 1e-4);
  frames(30);
  EXPECT_NEAR(late.position().x - ahead.position().x, 25 + 4 * 0.5f, 1e-3);

  world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, -3.0f);
  frames(60);
  for (GameObject* c : level().children()) EXPECT_FLOAT_EQ(c->get<sc_level>()->speed_bg, -3);
  EXPECT_NEAR(late.position().x - ahead.position().x, 27, 1e-3);
}

TEST_F(WorldStreamingTest, ChunkOfATemplateWithItsOwnSpeedKeepsItUntilTheNextMessage) {
  start_run();
  // Scene setup may give a template its own speed; here the odd stretches' templates crawl.
  for (std::size_t t = 5; t <= 8; ++t) {
    Template& slow = script<sc_obj_level>(objects::kObjLevel).levelGame.at(t);
    slow.build = [inner = slow.build](GameObject& root) {
      inner(root);
      root.get<sc_level>()->speed_bg = -1.5f;
    };
  }
  frames(1);
  jarak() = 130;
  GameObject& slow = append();
  GameObject& ahead = level().child(5);
  const float slow_x = slow.position().x, ahead_x = ahead.position().x;
  frames(60);
  EXPECT_NEAR(slow.position().x - slow_x, -1.5f, 1e-3);
  EXPECT_NEAR(ahead.position().x - ahead_x, -3, 1e-3);
  world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, -3.0f);
  const float x2 = slow.position().x;
  frames(60);
  EXPECT_NEAR(slow.position().x - x2, -3, 1e-3);
}

// ---------------------------------------------------------------- standing still

struct StillCase {
  const char* name;
  std::function<void(World&)> stop;
};

sc_hero& hero_of(World& w) {
  return *w.find(objects::kHero)->get<sc_hero>();
}

TEST_F(WorldStreamingTest, NoChunkMovesWhileTheLevelIsStoppedWhateverItsSpeed) {
  const StillCase cases[] = {
      {"level stopped", [](World& w) { hero_of(w).stat_stop_level = true; }},
      {"hero dead", [](World& w) { hero_of(w).hero_mati_proses(); }},
      {"jutsu in progress", [](World& w) { hero_of(w).statLightningJutsu = true; }},
      {"paused",
       [](World& w) {
         w.find(objects::kCanvasPause)->get<sc_pause_gameplay>()->panggil_pause_proses();
       }},
  };
  for (const StillCase& c : cases) {
    SCOPED_TRACE(c.name);
    start_run();
    frames(1);
    world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, -7.0f);
    c.stop(world);
    const std::vector<float> before = chunk_xs();
    frames(90);
    EXPECT_EQ(chunk_xs(), before);
    world.time().time_scale = 1;
  }
}

TEST_F(WorldStreamingTest, HitStaggerHoldsTheFloorForItsTenthOfASecond) {
  start_run();
  frames(120);  // past the invulnerability of the run's start
  GameObject& first = level().child(0);
  world.send(world.find(objects::kHero), messages::kHeroKena, 0.1f);
  ASSERT_TRUE(hero().stat_stop_level);
  const float x = first.position().x;
  frames(5);
  EXPECT_FLOAT_EQ(first.position().x, x);
  frames(5);  // the stagger's 0.1 s wait ends in the sixth or seventh frame
  EXPECT_FALSE(hero().stat_stop_level);
  EXPECT_LT(first.position().x, x);
}

}  // namespace
