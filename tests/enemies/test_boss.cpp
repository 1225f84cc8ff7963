// The boss and its electric ball in the real run scene: summoned by the distance counter, its
// health by distance, the glide and drift, the shots, the ball's charge, launch and contacts,
// the health bar, the explosion and the permission for the next boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "assets/art_boss.h"
#include "enemies/enemy_rig.h"
#include "enemies/sc_bola_listrik.h"
#include "enemies/sc_boss1.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "state/keys.h"
#include "world/sc_teks_distance.h"

namespace {

using namespace kilat;

class BossTest : public kilat::testing::EnemyRig {
 protected:
  sc_teks_distance& counter() { return script<sc_teks_distance>(objects::kTxtDistance); }
  GameObject& boss_cont() { return object(objects::kBossCont); }
  /// Runs the counter up to `metres`, where it summons a boss, and lets the boss start.
  GameObject& summon_at(int metres) {
    counter().jarak = metres - 1;
    for (int i = 0; i < 13 && boss_cont().child_count() == 0; ++i) frames(1);
    EXPECT_EQ(boss_cont().child_count(), 1u);
    frames(1);
    return boss_cont().child(0);
  }
  sc_boss1& boss(GameObject& o) { return *o.get<sc_boss1>(); }
  UiImage& fill() { return *object(objects::kFillDarahBoss).get<UiImage>(); }
  bool bar_shown() {
    return fill().enabled() && object(objects::kTempatBossDarah).get<UiRawImage>()->enabled();
  }
  std::vector<sc_bola_listrik*> balls() { return world.find_all_scripts<sc_bola_listrik>(); }
  /// The anchor by the top right of the camera's view.
  Vec2 anchor() {
    GameObject& cam = *world.main_camera();
    const Camera& c = *cam.get<Camera>();
    return {cam.position().x + c.half_width(), cam.position().y + 0.75f * c.half_height};
  }
  /// From the boss's position to the middle of its body, where hits land.
  static Vec3 body() {
    const Vec2 c = art::boss_body_centre();
    return {c.x, c.y, 0};
  }
  /// Kills it with one shuriken from 1 health left.
  void kill(GameObject& b) {
    boss(b).darah_boss1 = 1;
    strike(b, tags::kMixShuriken, body());
  }
};

struct HealthCase {
  const char* name;
  int metres;
  int health;
};

class BossHealthTest : public BossTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(BossHealthTest, HealthGrowsWithTheDistanceAndTheBarStartsFull) {
  start_clear_run();
  EXPECT_FALSE(bar_shown());
  GameObject& b = summon_at(GetParam().metres);
  EXPECT_EQ(boss(b).darah_boss1, GetParam().health);
  EXPECT_EQ(boss(b).darahAwalBoss, GetParam().health);
  EXPECT_TRUE(bar_shown());
  EXPECT_EQ(fill().fill_amount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boss, BossHealthTest,
                         ::testing::Values(HealthCase{"First", 120, 450},
                                           HealthCase{"Second", 240, 500},
                                           HealthCase{"Third", 360, 550}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossTest, GlidesToItsAnchorThenDriftsAndTurnsEveryHundredFrames) {
  start_clear_run();
  GameObject& b = summon_at(120);
  const Vec2 a = anchor();
  frames(120);  // the 2 s glide has just ended, at the anchor
  EXPECT_NEAR(b.position().x, a.x, 0.02f);
  EXPECT_NEAR(b.position().y, a.y, 0.02f);
  EXPECT_TRUE(boss(b).statNaik);  // turned at its 100th frame
  const float y = b.position().y;
  frames(30);  // now the drift shows, downward at 1 unit a second
  EXPECT_NEAR(b.position().x, a.x, 0.02f);
  EXPECT_NEAR(b.position().y, y - 0.5f, 0.001f);
  frames(50);  // its 200th frame: up again, and a new glide back to the anchor
  EXPECT_FALSE(boss(b).statNaik);
  frames(120);
  EXPECT_NEAR(b.position().y, a.y, 0.02f);
}

TEST_F(BossTest, FiresEveryThreeHundredFramesABallThatChargesAtTheClawThenFliesAtTheHero) {
  start_clear_run();
  GameObject& b = summon_at(120);  // its first frame has run
  frames(298);
  EXPECT_TRUE(balls().empty());
  frames(1);
  ASSERT_EQ(balls().size(), 1u);
  sc_bola_listrik& ball = *balls()[0];
  GameObject& bo = ball.object();
  frames(50);  // charging: it follows the claw
  EXPECT_FALSE(ball.statTembak);
  EXPECT_NEAR(bo.position().x, b.position().x - 1.6f, 1e-4f);
  EXPECT_NEAR(bo.position().y, b.position().y - 1.2f, 1e-4f);
  frames(49);  // its 99th frame
  EXPECT_FALSE(ball.statTembak);
  const Vec3 hero_at = object(objects::kHero).position();
  frames(1);  // the 100th: launched toward where the hero is now, without moving yet
  ASSERT_TRUE(ball.statTembak);
  const Vec3 launched_at = bo.position();
  const Vec3 aim = (hero_at - launched_at).normalized();
  EXPECT_NEAR(ball.dir.x, aim.x, 1e-4f);
  EXPECT_NEAR(ball.dir.y, aim.y, 1e-4f);
  object(objects::kHero).set_position(hero_at + Vec3{0, 3, 0});  // it keeps its aim
  frames(30);
  const Vec3 flown = bo.position() - launched_at;
  EXPECT_NEAR(flown.length(), 8 * 30.0f / 60, 0.01f);
  EXPECT_NEAR(flown.normalized().y, aim.y, 1e-4f);
  frames(300 - 130);  // the next shot (the first ball has left the view by now)
  ASSERT_EQ(balls().size(), 1u);
  EXPECT_FALSE(balls()[0]->statTembak);
}

TEST_F(BossTest, WhileTheHeroCastsTheBossHoldsButItsBallFliesOn) {
  start_clear_run();
  GameObject& b = summon_at(120);
  frames(299);
  ASSERT_EQ(balls().size(), 1u);
  sc_bola_listrik& ball = *balls()[0];
  hero().statLightningJutsu = true;
  const int delay = boss(b).delayTembak;
  const int drift = boss(b).hitung;
  frames(150);
  EXPECT_EQ(boss(b).delayTembak, delay);
  EXPECT_EQ(boss(b).hitung, drift);
  EXPECT_TRUE(ball.statTembak);   // launched all the same
  EXPECT_EQ(balls().size(), 1u);  // and no new shot
}

TEST_F(BossTest, BallContacts) {
  start_clear_run();
  summon_at(120);
  frames(299);
  ASSERT_EQ(balls().size(), 1u);
  GameObject& bo = balls()[0]->object();
  hero().delayKebal = 1000;

  // A shuriken as the hero throws it: a star with the collider on a root that carries it.
  GameObject& root = world.create_object("shuriken");
  root.set_tag(std::string(tags::kMixShuriken));
  GameObject& star = world.create_object("star", &root);
  star.set_tag(std::string(tags::kMixShuriken));
  star.set_layer(physics_layers::kAttack);
  star.add<RigidBody>(RigidBody::BodyType::Kinematic);
  star.add<CircleCollider>(0.3f).set_trigger(true);
  root.set_position(bo.position());
  Obj root_handle(root);
  frames(3);
  EXPECT_FALSE(root_handle.get());  // the ball destroys the whole shuriken
  EXPECT_EQ(balls().size(), 1u);    // and goes on

  strike(bo, tags::kMixSword, {});
  EXPECT_EQ(balls().size(), 1u);
  EXPECT_EQ(hero().darah_hero, 1);

  bo.set_position(object(objects::kHero).position() + Vec3{0, 1, 0});
  frames(3);
  EXPECT_FLOAT_EQ(hero().darah_hero, 0.7f);
}

TEST_F(BossTest, HitsLowerHealthAndTheBarFollowsHalfASecondLater) {
  prefs->set_int(keys::kUpgradeShuriken, 1);
  start_clear_run();
  GameObject& b = summon_at(120);
  hero().delayKebal = 1000;
  strike(b, tags::kMixShuriken, body());  // 5 + 3 × level 1
  EXPECT_EQ(boss(b).darah_boss1, 442);
  EXPECT_TRUE(log.contains("boss kena : mix_shuriken"));
  EXPECT_FLOAT_EQ(boss(b).bodySprite->color.a, 0.6f);
  EXPECT_FLOAT_EQ(boss(b).headSprite->color.a, 0.6f);
  EXPECT_TRUE(boss(b).scKena->is_playing());
  EXPECT_EQ(fill().fill_amount(), 1);
  frames(30);
  EXPECT_FLOAT_EQ(fill().fill_amount(), 442.0f / 450);
  EXPECT_FLOAT_EQ(boss(b).headSprite->color.a, 1);
  EXPECT_TRUE(log.contains("sisaDarahBoss : 442/450 = 0.982222"));

  // The hero's body costs the hero, not the boss.
  b.set_position(object(objects::kHero).position() + Vec3{0, 1, 0} - body());
  frames(3);
  EXPECT_FLOAT_EQ(hero().darah_hero, 0.7f);
  EXPECT_EQ(boss(b).darah_boss1, 442);
}

TEST_F(BossTest, KilledItExplodesForFiveSecondsThenReleasesSoulsCountsAndAllowsTheNext) {
  prefs->set_int(keys::kBoss1Kill, 2);
  start_clear_run();
  GameObject& b = summon_at(120);
  Obj handle(b);
  frames(150);  // glided in, in view
  kill(b);
  EXPECT_TRUE(boss(b).statMati);
  EXPECT_FLOAT_EQ(boss(b).bodySprite->color.a, 0.4f);
  EXPECT_FLOAT_EQ(boss(b).headSprite->color.a, 0.4f);
  EXPECT_EQ(fill().fill_amount(), 0);
  int blasts = 0;
  for (const GameObject* c : b.children()) blasts += c->name() == "explosion" ? 1 : 0;
  EXPECT_EQ(blasts, 6);
  const int lines = static_cast<int>(log.count("boss kena"));
  strike(b, tags::kJutsuLightning, body());
  EXPECT_EQ(static_cast<int>(log.count("boss kena")), lines);  // ignored once dead

  const Vec3 at = b.position();
  const int souls_before = souls_on_first_chunk();
  frames(290);
  EXPECT_TRUE(handle.get());
  EXPECT_EQ(souls_on_first_chunk(), souls_before);
  EXPECT_EQ(prefs->get_int(keys::kBoss1Kill), 2);
  frames(10);
  EXPECT_FALSE(handle.get());
  const int souls = souls_on_first_chunk() - souls_before;
  EXPECT_GE(souls, 80);
  EXPECT_LE(souls, 139);
  for (const GameObject* c : object(objects::kObjLevel).child(0).children())
    if (c->name() == "soul") {
      EXPECT_LE(std::abs(c->position().x - at.x), 2.05f);
      EXPECT_LE(std::abs(c->position().y - at.y), 2.05f);
    }
  EXPECT_EQ(prefs->get_int(keys::kBoss1Kill), 3);
  EXPECT_FALSE(bar_shown());
  EXPECT_TRUE(counter().stat_allow_boss);
  EXPECT_TRUE(boss_cont().get<AudioPlayer>()->is_playing());  // the last blast outlives it

  GameObject& next = summon_at(240);
  EXPECT_EQ(boss(next).darah_boss1, 500);
}

struct SoulCase {
  const char* name;
  int max_soul;
  int low, high;
};

class BossSoulTest : public BossTest, public ::testing::WithParamInterface<SoulCase> {};

TEST_P(BossSoulTest, SoulsFromEightyUpToTheBound) {
  start_clear_run();
  GameObject& b = summon_at(120);
  boss(b).max_soul = GetParam().max_soul;
  const int before = souls_on_first_chunk();
  kill(b);
  frames(305);
  const int souls = souls_on_first_chunk() - before;
  EXPECT_GE(souls, GetParam().low);
  EXPECT_LE(souls, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Boss, BossSoulTest,
                         ::testing::Values(
                             // A bound of 81 leaves only the lower end: the bound is exclusive.
                             SoulCase{"NarrowestRange", 81, 80, 80},
                             SoulCase{"TheGamesRange", 140, 80, 139}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossTest, AFirstKillWithNoKeyWritesOneAndTheCounterSaturates) {
  for (const int stored : {-1, INT_MAX}) {
    SCOPED_TRACE(stored);
    if (stored >= 0) prefs->set_int(keys::kBoss1Kill, stored);
    start_clear_run();
    kill(summon_at(120));
    frames(305);
    EXPECT_EQ(prefs->get_int(keys::kBoss1Kill), stored < 0 ? 1 : INT_MAX);
  }
}

// With sound effects off nothing of a fight is heard, the explosion's two players included
// (the last blast plays on the container, after the boss has gone); with them on, it is.
TEST_F(BossTest, EverySoundOfAFightFollowsTheSoundEffectsSwitch) {
  for (int sfx : {0, 1}) {
    SCOPED_TRACE("stat_SFX " + std::to_string(sfx));
    prefs->set_int(keys::kStatSfx, sfx);
    prefs->set_int(keys::kStatMusic, 0);
    start_clear_run();
    GameObject& b = summon_at(120);
    frames(400);  // a ball charges and flies
    boss(b).darah_boss1 = 1;
    strike(b, tags::kMixSword, body());
    float loudest = 0;
    std::function<void(const GameObject&)> listen = [&](const GameObject& o) {
      for (const AudioPlayer* p : o.get_all<AudioPlayer>())
        if (p->is_playing()) loudest = std::max(loudest, p->volume);
      for (const GameObject* c : o.children()) listen(*c);
    };
    const AudioPlayer& last_blast = *boss_cont().get<AudioPlayer>();
    bool blast_played = false;
    for (int f = 0; f < 400; ++f) {
      frames(1);
      for (const GameObject* root : world.root_objects()) listen(*root);
      blast_played |= last_blast.is_playing();
    }
    EXPECT_EQ(boss_cont().child_count(), 0u) << "the boss is gone";
    EXPECT_TRUE(blast_played);
    EXPECT_FLOAT_EQ(loudest, static_cast<float>(sfx));
  }
}

}  // namespace
