// The hero's movement in the real run scene: jumps, the double jump, the air kick with its level
// speed, effect and returning body, the rotation lock, the blink, the endurance and the keys.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_raw_image.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_level.h"

namespace {

using namespace kilat;

constexpr float kJumpSpeed = 270 * 0.02f;  // power_jump × physics step ÷ mass 1

class HeroMovementTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }
  RigidBody* body() { return hero_object().try_get<RigidBody>(); }
  Animator& anim() { return *hero_object().get<Animator>(); }
  float vy() { return body()->velocity().y; }

  /// Starts the run without its enemies and lets the hero land on the first chunk.
  void start_on_ground() {
    start_run_without_enemies();
    frames(40);
    ASSERT_TRUE(hero().on_ground());
  }
  /// A ground jump by the Space key; returns with the hero rising off the ground.
  void ground_jump() {
    press(Key::Space);
    frames(4);
    ASSERT_FALSE(hero().on_ground());
    ASSERT_GT(vy(), 0);
  }
  /// The scroll speed of every chunk there is, which must all agree.
  float level_speed() {
    std::optional<float> speed;
    for (GameObject* chunk : object(objects::kObjLevel).children()) {
      const float s = chunk->get<sc_level>()->speed_bg;
      if (!speed) speed = s;
      EXPECT_EQ(*speed, s) << chunk->name();
    }
    return speed.value_or(0);
  }
  std::vector<GameObject*> kick_effects() {
    std::vector<GameObject*> out;
    for (GameObject* o : world.root_objects())
      if (o->name() == "jumpkick" && !o->destroy_pending()) out.push_back(o);
    return out;
  }
  /// Takes away every piece of ground of the chunk under the hero at the end of this frame.
  void remove_ground_under_hero() {
    const float x = hero_object().position().x;
    for (GameObject* chunk : object(objects::kObjLevel).children()) {
      const float left = chunk->position().x;
      if (x < left || x > left + 25) continue;
      for (GameObject* child : chunk->children())
        if (child->tag() == tags::kTanah) world.destroy(*child);
    }
  }
};

// ---------------------------------------------------------------- jumps

struct SecondJumpCase {
  const char* name;
  float vertical_velocity;  // set while airborne, just before the press
  bool double_jump;
};

void PrintTo(const SecondJumpCase& c, std::ostream* os) {
  *os << c.name;
}

class HeroSecondJumpTest : public HeroMovementTest,
                           public ::testing::WithParamInterface<SecondJumpCase> {};

TEST_P(HeroSecondJumpTest, AirbornePressGivesTheDoubleJumpOnlyWhileNotFalling) {
  const SecondJumpCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  ASSERT_NO_FATAL_FAILURE(ground_jump());
  ASSERT_TRUE(hero().double_jump_ready());
  body()->set_velocity({0, c.vertical_velocity});
  hero().soJump->stop();

  hero().hero_jump();
  EXPECT_FALSE(hero().soJump->is_playing()) << "a second jump plays no sound";
  EXPECT_EQ(hero().double_jump_ready(), !c.double_jump);
  EXPECT_EQ(anim().get_bool(anim::kStatLompatDouble), c.double_jump);

  frames(3);  // two or three physics steps
  const float gained = vy() - c.vertical_velocity;
  if (c.double_jump) {
    EXPECT_GT(gained, kJumpSpeed * 0.5f - 3 * 9.81f * 0.02f - 1e-3f);
    EXPECT_LT(gained, kJumpSpeed * 0.5f);
  } else {
    EXPECT_LT(gained, 0) << "only gravity acts";
  }
}

INSTANTIATE_TEST_SUITE_P(HeroJump, HeroSecondJumpTest,
                         ::testing::Values(SecondJumpCase{"Falling", -0.01f, false},
                                           SecondJumpCase{"TopOfTheArc", 0.0f, true},
                                           SecondJumpCase{"Rising", 1.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroMovementTest, DoubleJumpIsKeptAfterLandingForALaterRise) {
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  ASSERT_NO_FATAL_FAILURE(ground_jump());
  int airborne = 0;
  while (!hero().on_ground() && airborne < 120) {
    frames(1);
    ++airborne;
  }
  ASSERT_TRUE(hero().on_ground());
  frames(5);
  EXPECT_TRUE(hero().double_jump_ready());

  // Lifted off the ground without a ground jump (as over a rise), the hero still has it.
  Vec3 p = hero_object().position();
  p.y += 1.5f;
  hero_object().set_position(p);
  frames(1);
  ASSERT_FALSE(hero().on_ground());
  body()->set_velocity({0, 0.5f});
  hero().hero_jump();
  EXPECT_FALSE(hero().double_jump_ready());
  EXPECT_TRUE(anim().get_bool(anim::kStatLompatDouble));
}

TEST_F(HeroMovementTest, SpaceJumpsWhenReleasedFromTheGround) {
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  world.input().queue_key(Key::Space, true);
  frames(1);
  EXPECT_FALSE(hero().soJump->is_playing()) << "the jump comes with the release";
  EXPECT_FALSE(hero().double_jump_ready());

  world.input().queue_key(Key::Space, false);
  frames(1);
  EXPECT_TRUE(hero().soJump->is_playing());
  EXPECT_EQ(hero().soJump->clip, hero().sfxJump);
  EXPECT_TRUE(hero().double_jump_ready());
  frames(3);
  EXPECT_GT(vy(), kJumpSpeed - 4 * 9.81f * 0.02f);
  EXPECT_FALSE(hero().on_ground());
}

// ---------------------------------------------------------------- the air kick

struct KickSpeedCase {
  std::optional<int> level;  // "upgrade_kickblast"; none: the key is missing
  float speed;
};

void PrintTo(const KickSpeedCase& c, std::ostream* os) {
  *os << "kick level " << (c.level ? std::to_string(*c.level) : "missing");
}

class HeroKickSpeedTest : public HeroMovementTest,
                          public ::testing::WithParamInterface<KickSpeedCase> {};

TEST_P(HeroKickSpeedTest, KickHangsTheHeroSpeedsTheLevelAndGivesANewBody) {
  const KickSpeedCase& c = GetParam();
  if (c.level) prefs->set_int(keys::kUpgradeKickblast, *c.level);
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  ASSERT_NO_FATAL_FAILURE(ground_jump());
  // Settings unlike the defaults, to see that the body after the kick is a fresh one.
  body()->set_gravity_scale(0.5f);
  body()->set_linear_drag(2);
  body()->set_freeze_rotation(true);

  hero().tendangan_udara();
  EXPECT_TRUE(hero().air_kick_used());
  EXPECT_EQ(body(), nullptr);
  EXPECT_NE(hero_object().existing<RigidBody>(), nullptr) << "removed at the end of the frame";
  frames(1);
  EXPECT_EQ(hero_object().existing<RigidBody>(), nullptr);
  EXPECT_EQ(level_speed(), -3) << "the kick routine starts from the next frame";
  EXPECT_TRUE(kick_effects().empty());

  frames(1);  // the first run of the kick routine
  EXPECT_FLOAT_EQ(level_speed(), c.speed);
  EXPECT_TRUE(anim().get_bool(anim::kStatLompatJurus));
  ASSERT_EQ(kick_effects().size(), 1u);
  GameObject* effect = kick_effects()[0];
  EXPECT_EQ(effect->tag(), tags::kMixJumpkick);
  const float hang = hero_object().position().y;

  int kick_frames = 1;
  while (level_speed() != -3 && kick_frames < 100) {
    EXPECT_EQ(body(), nullptr);
    EXPECT_FLOAT_EQ(level_speed(), c.speed);
    ASSERT_EQ(kick_effects().size(), 1u) << "one effect per kick";
    EXPECT_EQ(kick_effects()[0], effect);
    EXPECT_NEAR(effect->position().x, hero_object().position().x + 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(hero_object().position().y, hang) << "the hero hangs in the air";
    frames(1);
    ++kick_frames;
  }
  // 0.7 s of scaled time after the first run: 42 frames, one more for rounding of the clock.
  EXPECT_GE(kick_frames, 42);
  EXPECT_LE(kick_frames, 43);
  ASSERT_NE(body(), nullptr);
  EXPECT_EQ(body()->body_type(), RigidBody::BodyType::Dynamic);
  EXPECT_EQ(body()->mass(), 1);
  EXPECT_EQ(body()->gravity_scale(), 1);
  EXPECT_EQ(body()->linear_drag(), 0);
  // Held on its vertical line like the first body, so the ground cannot carry the hero off.
  EXPECT_TRUE(body()->freeze_rotation());
  EXPECT_TRUE(body()->vertical_only());
  EXPECT_FALSE(anim().get_bool(anim::kStatLompatJurus));
  EXPECT_TRUE(kick_effects().empty());

  // The later runs end over the next 0.7 s, each sending −3 again; none speeds the level up.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    EXPECT_EQ(level_speed(), -3) << i;
  }
  EXPECT_TRUE(kick_effects().empty());
  EXPECT_LT(hero_object().position().y, hang) << "the hero falls again";
}

INSTANTIATE_TEST_SUITE_P(HeroKick, HeroKickSpeedTest,
                         ::testing::Values(KickSpeedCase{std::nullopt, -5}, KickSpeedCase{1, -6},
                                           KickSpeedCase{4, -9}),
                         [](const auto& info) {
                           return info.param.level ? "Level" + std::to_string(*info.param.level)
                                                   : std::string("KeyMissing");
                         });

TEST_F(HeroMovementTest, LandingDuringAKickGivesTheBodyBackAtOnce) {
  prefs->set_int(keys::kUpgradeKickblast, 2);
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  const Vec3 standing = hero_object().position();
  ASSERT_NO_FATAL_FAILURE(ground_jump());
  hero().tendangan_udara();
  frames(3);
  ASSERT_TRUE(anim().get_bool(anim::kStatLompatJurus));
  ASSERT_EQ(body(), nullptr);

  // Ground that reaches the feet ends the kick at once, long before its 0.7 s.
  hero_object().set_position(standing);
  frames(1);
  EXPECT_TRUE(hero().on_ground());
  EXPECT_NE(body(), nullptr);
  EXPECT_FALSE(anim().get_bool(anim::kStatLompatJurus));
  EXPECT_FLOAT_EQ(level_speed(), -7) << "the runs under way still end in their own time";
  frames(45);
  EXPECT_EQ(level_speed(), -3);
  EXPECT_TRUE(kick_effects().empty());
}

TEST_F(HeroMovementTest, KickIsSpentUntilAGroundJumpNotALanding) {
  prefs->set_int(keys::kUpgradeKickblast, 2);
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  ASSERT_NO_FATAL_FAILURE(ground_jump());
  press(Key::LeftControl);
  ASSERT_EQ(hero_object().existing<RigidBody>(), nullptr);
  int wait = 0;
  while (!(body() != nullptr && hero().on_ground()) && wait < 240) {
    frames(1);
    ++wait;
  }
  ASSERT_TRUE(hero().on_ground()) << "back on the ground after the kick";
  frames(60);  // every kick run has ended
  EXPECT_TRUE(hero().air_kick_used()) << "landing does not give the kick back";

  // Off a ledge without a ground jump: neither the key nor the control kicks.
  Vec3 p = hero_object().position();
  p.y += 2;
  hero_object().set_position(p);
  frames(1);
  ASSERT_FALSE(hero().on_ground());
  press(Key::LeftControl);
  hero().tendangan_udara();
  EXPECT_NE(body(), nullptr);
  frames(2);
  EXPECT_EQ(level_speed(), -3);
  EXPECT_TRUE(kick_effects().empty());

  wait = 0;
  while (!hero().on_ground() && wait < 120) {
    frames(1);
    ++wait;
  }
  ASSERT_TRUE(hero().on_ground());
  // The feet test finds the ground a little before the body stops falling; a jump then only
  // brakes the fall.
  frames(10);
  ASSERT_NO_FATAL_FAILURE(ground_jump());
  EXPECT_FALSE(hero().air_kick_used()) << "a ground jump gives the kick back";
  press(Key::LeftControl);
  EXPECT_TRUE(hero().air_kick_used());
  EXPECT_EQ(hero_object().existing<RigidBody>(), nullptr);
}

TEST_F(HeroMovementTest, LeftControlKicksOnlyWhileAirborne) {
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  press(Key::LeftControl);
  EXPECT_FALSE(hero().air_kick_used());
  EXPECT_NE(body(), nullptr);

  ASSERT_NO_FATAL_FAILURE(ground_jump());
  press(Key::LeftControl);
  EXPECT_TRUE(hero().air_kick_used());
  EXPECT_EQ(hero_object().existing<RigidBody>(), nullptr);
}

TEST_F(HeroMovementTest, KickOnTheGroundWaitsForTheGroundToDropAway) {
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  hero().tendangan_udara();
  frames(1);
  ASSERT_EQ(hero_object().existing<RigidBody>(), nullptr);
  const float stand = hero_object().position().y;
  frames(30);
  EXPECT_TRUE(hero().on_ground()) << "the hero rides the scrolling ground without physics";
  EXPECT_FLOAT_EQ(hero_object().position().y, stand);
  EXPECT_EQ(level_speed(), -3);
  EXPECT_TRUE(kick_effects().empty());

  // A ground jump without a body only plays its sound and clears the kick flags.
  hero().soJump->stop();
  press(Key::Space);
  EXPECT_TRUE(hero().soJump->is_playing());
  EXPECT_FALSE(hero().air_kick_used());
  EXPECT_FALSE(hero().double_jump_ready());
  EXPECT_EQ(body(), nullptr);
  EXPECT_FLOAT_EQ(hero_object().position().y, stand);

  remove_ground_under_hero();
  int falling = 0;
  while (level_speed() == -3 && falling < 3) {
    frames(1);
    ++falling;
  }
  EXPECT_FALSE(hero().on_ground());
  EXPECT_FLOAT_EQ(level_speed(), -5) << "the kick runs once the ground has gone";
  EXPECT_TRUE(anim().get_bool(anim::kStatLompatJurus));
  EXPECT_EQ(kick_effects().size(), 1u);
  int kick_frames = 1;
  while (body() == nullptr && kick_frames < 100) {
    frames(1);
    ++kick_frames;
  }
  EXPECT_GE(kick_frames, 42) << "the body comes back 0.7 s after the routine's first run";
  EXPECT_LE(kick_frames, 43);
  EXPECT_EQ(level_speed(), -3);
}

// ---------------------------------------------------------------- state kept every frame

TEST_F(HeroMovementTest, RotationIsLockedEveryFrame) {
  ASSERT_NO_FATAL_FAILURE(start_on_ground());
  hero_object().local_rotation = {15, -30, 45};
  body()->set_velocity({0, 2});
  frames(1);
  EXPECT_EQ(hero_object().rotation(), (Vec3{0, 0, 0}));
}

TEST_F(HeroMovementTest, BlinkFollowsTheInvulnerabilityCounter) {
  struct Case {
    float counter;  // the value of delayKebal after the frame
    float alpha;
  };
  // Runs of five frames: ⌊counter ÷ 5⌋ even gives 0.2, odd 0.6, negative values included.
  const Case cases[] = {
      {0, 0.2f},    {1, 0.2f},    {4, 0.2f},    {5, 0.6f},    {9, 0.6f},    {10, 0.2f},
      {95, 0.6f},   {99, 0.6f},   {100, 1},     {101, 1},     {5000, 1},    {-1, 0.6f},
      {-5, 0.6f},   {-6, 0.2f},   {-10, 0.2f},  {-11, 0.6f},  {-100, 0.2f}, {-101, 0.6f},
      {-495, 0.6f}, {-496, 0.2f}, {-499, 0.2f}, {-500, 0.2f},
  };
  start_run();
  frames(2);
  for (const Case& c : cases) {
    hero().delayKebal = c.counter - 1;
    frames(1);
    EXPECT_EQ(hero().delayKebal, c.counter);
    EXPECT_FLOAT_EQ(hero().tint().a, c.alpha) << "counter " << c.counter;
    EXPECT_FLOAT_EQ(hero_object().get<SpriteRenderer>()->color.a, c.alpha) << c.counter;
  }
}

struct EnduranceCase {
  std::optional<int> level;  // "upgrade_life"
  float endurance;
};

void PrintTo(const EnduranceCase& c, std::ostream* os) {
  *os << "life level " << (c.level ? std::to_string(*c.level) : "missing");
}

class HeroEnduranceTest : public HeroMovementTest,
                          public ::testing::WithParamInterface<EnduranceCase> {};

TEST_P(HeroEnduranceTest, EnduranceGrowsBySixthsOfTheLifeLevelAndIsLogged) {
  const EnduranceCase& c = GetParam();
  if (c.level) prefs->set_int(keys::kUpgradeLife, *c.level);
  start_run();
  frames(1);
  EXPECT_FLOAT_EQ(hero().endurance(), c.endurance);
  const std::string prefix = "tingkat_ketahanan_hero : ";
  int lines = 0;
  for (const std::string& line : log.lines) {
    if (line.rfind(prefix, 0) != 0) continue;
    ++lines;
    EXPECT_NEAR(std::stod(line.substr(prefix.size())), c.endurance, 1e-6) << line;
  }
  EXPECT_EQ(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(HeroEndurance, HeroEnduranceTest,
                         ::testing::Values(EnduranceCase{std::nullopt, 1}, EnduranceCase{0, 1},
                                           EnduranceCase{1, 7.0f / 6.0f}, EnduranceCase{3, 1.5f},
                                           EnduranceCase{9, 2.5f},
                                           // Edited by hand: the nearest level of the range.
                                           EnduranceCase{INT_MAX, 2.5f}, EnduranceCase{-6, 1}),
                         [](const auto& info) {
                           if (!info.param.level) return std::string("KeyMissing");
                           const int level = *info.param.level;
                           return (level < 0 ? "LevelMinus" : "Level") +
                                  std::to_string(level < 0 ? -static_cast<long>(level) : level);
                         });

TEST_F(HeroMovementTest, KickControlShowsFromTheSecondKickLevel) {
  const std::optional<int> levels[] = {std::nullopt, 0, 1, 2, 3, 4};
  for (const std::optional<int>& level : levels) {
    World run;
    PrefsStore store((std::filesystem::path(folder_.path()) /
                      ("kick" + std::to_string(level.value_or(-1)) + ".dat"))
                         .string());
    if (level) store.set_int(keys::kUpgradeKickblast, *level);
    run.set_prefs(&store);
    register_all_scenes(run);
    run.load_scene_now(scenes::kGameLevel);
    run.step(kilat::testing::kFrame);
    EXPECT_EQ(run.find(objects::kBtnJumpKick)->get<UiRawImage>()->enabled(), level && *level >= 2)
        << "level " << level.value_or(-1);
  }
}

}  // namespace
