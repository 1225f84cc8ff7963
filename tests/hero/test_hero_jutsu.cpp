// The lightning jutsu in the real run scene: the charge by level, the release that stops the level
// and opens the sign panel, sign orders right, wrong and out of time, the cast of eight strikes and
// its countdown, and the ends that a charge or a sign entry may meet (release, hit, death).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "hero/sc_button_jutsu.h"
#include "hero/sc_hero.h"
#include "hero/sc_signs.h"
#include "hero/sign_buttons.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "screens/sc_canvas_death.h"
#include "screens/sc_kilat_layar.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_level.h"

namespace {

using namespace kilat;

// Every test steps a real run by whole frames and reads the hero, the sign panel and the level
// between steps, so most expected values are frame counts worked out by hand. start_clear comes
// first. charge_and_release needs the run it started and leaves the jutsu released with the panel
// open, the state from which the sign and cast tests go on. The accessors keep nothing between
// calls; each one looks its object up again in the world.
class HeroJutsuTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }
  Animator& anim() { return *hero().animHero; }
  sc_signs& signs() { return script<sc_signs>(objects::kImgNoJutsu); }
  bool panel_shown() { return object(objects::kCanvasJutsu).get<Canvas>()->enabled(); }
  std::size_t strikes() { return world.find_all_with_tag(tags::kJutsuLightning).size(); }
  // Serves as the measure of scrolling: an unchanged value means that the level stands still, a
  // smaller one that it moved left.
  float first_chunk_x() { return object(objects::kObjLevel).child(0).position().x; }

  /// Starts a run at jutsu level `level` without enemies and lets the hero land.
  void start_clear(int level) {
    prefs->set_int(keys::kUpgradeJutsuLightning, level);
    start_run_without_enemies();
    frames(30);
  }
  /// Holds the shuriken control until the charge is ready (red), then lets go.
  void charge_and_release() {
    hero().throw_shuriken();
    // The cap of 300 frames keeps a charge that never runs down, as at level 1, from looping
    // forever; the check after the loop then fails instead. At level 2 a first charge needs 150 ÷
    // 2 = 75 frames and a later one 200 ÷ 2 = 100.
    int n = 0;
    while (hero().jutsu_counter() > 0 && n++ < 300) frames(1);
    // Zero or less counts as ready, because the level need not divide the count: at level 4, 37
    // frames leave 150 − 4 × 37 = 2, less than one more step.
    ASSERT_LE(hero().jutsu_counter(), 0);
    hero().throw_shuriken_angkat();
    ASSERT_TRUE(hero().statLightningJutsu);
    ASSERT_TRUE(panel_shown());
  }
  sc_button_jutsu& button_showing(int n) { return kilat::testing::sign_button_showing(world, n); }
};

// ---------------------------------------------------------------- the charge

TEST_F(HeroJutsuTest, ChargeTurnsRedOnlyWhenReadyAndAnEarlyReleaseStartsNothing) {
  start_clear(2);
  hero().throw_shuriken();
  frames(74);  // 150 − 2 × 74 = 2: one frame short of ready
  EXPECT_EQ(hero().jutsu_counter(), 2);
  EXPECT_EQ(hero().tint().r, 0);
  GameObject& flame = *hero_object().find_child(objects::kFireJutsu);
  EXPECT_TRUE(flame.get<SpriteRenderer>()->enabled()) << "150 is below 180: the flame shows";
  EXPECT_NEAR(flame.local_scale.x, 0.5f + 74 * 0.02f, 1e-4f) << "grows L × 0.01 a frame";
  EXPECT_EQ(hero().scJutsu->clip, hero().sfxJutsuBurn);
  EXPECT_TRUE(hero().scJutsu->is_playing());

  hero().throw_shuriken_angkat();
  EXPECT_FALSE(hero().statLightningJutsu);
  EXPECT_FALSE(panel_shown());
  EXPECT_EQ(hero().jutsu_counter(), 200) << "the next charge takes the full 200 ÷ L";
  EXPECT_FALSE(flame.get<SpriteRenderer>()->enabled());
  EXPECT_EQ(flame.local_scale.x, 0.5f);
  EXPECT_FALSE(hero().scJutsu->is_playing()) << "the burning loop ends with the charge";

  hero().throw_shuriken();
  // The early release put the counter at 200, so level 2 needs exactly 200 ÷ 2 = 100 frames this
  // time.
  frames(100);
  EXPECT_EQ(hero().jutsu_counter(), 0);
  EXPECT_EQ(hero().tint().r, 5) << "ready: red";
  hero().throw_shuriken_angkat();
  EXPECT_TRUE(hero().statLightningJutsu);
  EXPECT_EQ(hero().delayKebal, -500);
  EXPECT_TRUE(anim().get_bool(anim::kStatPoseJutsu));
  EXPECT_EQ(hero().scJutsu->clip, hero().sfxMulaiJutsu);
  EXPECT_TRUE(hero().scJutsu->is_playing()) << "the start sound replaced the loop, not stopped";
  EXPECT_EQ(hero().tint().r, 0);
  EXPECT_TRUE(log.contains("JUTSU RELEASE !!!True"));
}

TEST_F(HeroJutsuTest, LevelOneNeverChargesAndTheSwordHoldsTheCharge) {
  start_clear(1);
  hero().throw_shuriken();
  frames(300);
  EXPECT_EQ(hero().jutsu_counter(), 150);
  EXPECT_FALSE(hero().scJutsu->is_playing());
  hero().throw_shuriken_angkat();
  EXPECT_FALSE(hero().statLightningJutsu);

  // The level changes in the middle of the run, and the next charge follows it without a restart:
  // the last ten frames take 3 each, 200 − 3 × 10 = 170.
  prefs->set_int(keys::kUpgradeJutsuLightning, 3);
  hero().throw_shuriken();
  hero().sword_slash();
  frames(10);
  EXPECT_EQ(hero().jutsu_counter(), 200) << "held still while the sword is held";
  // The shuriken control was never let go, so the charge picks up by itself once the sword is
  // released.
  hero().sword_slash_angkat();
  frames(10);
  EXPECT_EQ(hero().jutsu_counter(), 170);
}

// One way for a charge to end. The lambdas given for `end` capture nothing, which lets them
// convert to a plain function pointer, and `name` becomes part of the test's name, so it must hold
// only letters, digits and underscores.
struct ChargeEnd {
  const char* name;
  void (*end)(sc_hero&);
};

class JutsuChargeEndTest : public HeroJutsuTest, public ::testing::WithParamInterface<ChargeEnd> {};

// The loop is started by the charge and was only ever replaced by the jutsu's own sounds: a
// charge that ended otherwise left it burning.
TEST_P(JutsuChargeEndTest, BurningLoopStopsWithTheCharge) {
  start_clear(2);
  hero().delayKebal = 100;  // open to hits
  hero().throw_shuriken();
  frames(30);
  ASSERT_TRUE(hero().scJutsu->is_playing());
  GetParam().end(hero());
  EXPECT_FALSE(hero().jutsu_charging());
  EXPECT_FALSE(hero().scJutsu->is_playing());
  // Looks again some frames later, so that a loop started anew by a following update would also be
  // caught.
  frames(5);
  EXPECT_FALSE(hero().scJutsu->is_playing());
}

INSTANTIATE_TEST_SUITE_P(
    Jutsu, JutsuChargeEndTest,
    ::testing::Values(ChargeEnd{"EarlyRelease", [](sc_hero& h) { h.throw_shuriken_angkat(); }},
                      ChargeEnd{"Hit", [](sc_hero& h) { h.hero_kena(0.1f); }},
                      ChargeEnd{"Death", [](sc_hero& h) { h.hero_mati_proses(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the signs

TEST_F(HeroJutsuTest, ReleaseStopsTheLevelAndDealsSixNumbers) {
  start_clear(4);
  charge_and_release();
  const float x = first_chunk_x();
  std::vector<int> dealt;
  for (int i = 1; i <= 6; ++i) {
    GameObject& b = object(objects::btn_jutsu(i));
    dealt.push_back(std::stoi(b.find_child(objects::kTxtNoJutsu)->get<UiText>()->text));
    EXPECT_EQ(b.get<UiImage>()->color, (Color{1, 1, 1, 1}));
  }
  // Which button holds which number is left open; sorting checks only that 1 to 6 each appear
  // once.
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(signs().urut_jutsu, 1);
  frames(60);
  EXPECT_EQ(first_chunk_x(), x) << "the level stands still";
  // The time for the signs is 500 frames and loses one a frame, 500 − 60 = 440 here. It does not
  // depend on the jutsu level: this is level 4, and the timeout case runs out after the same 500
  // at level 2.
  EXPECT_NEAR(object(objects::kBartimeIsi).get<UiImage>()->fill_amount(), 440.0f / 500, 1e-5f);
  hero().hero_jump();
  // The jump sound stands in for the jump itself: silence right after the call shows that the
  // press was refused.
  EXPECT_EQ(hero().soJump->is_playing(), false) << "no jump while the jutsu runs";
}

struct SignCase {
  const char* name;
  // A 0 must not come first, since there is no last button yet. An empty list means that nobody
  // presses and the time runs out.
  std::vector<int> presses;  // the numbers pressed in order; 0 presses the last button again
  bool casts;
};

// GoogleTest uses this to print the parameter in its messages; without it the struct would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const SignCase& c) {
  return os << c.name;
}

class SignOrderTest : public HeroJutsuTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignOrderTest, RightOrderCastsAnythingElseEndsASecondLater) {
  const SignCase& c = GetParam();
  start_clear(2);
  charge_and_release();
  sc_button_jutsu* last = nullptr;
  for (int n : c.presses) {
    if (n != 0) last = &button_showing(n);
    // Calls the button's handler directly and steps no frame, so the panel check below shows that
    // the deciding press closes the panel within the call itself.
    last->click_button_jutsu();
  }
  const bool timeout = c.presses.empty();
  if (timeout) {
    frames(499);
    EXPECT_TRUE(panel_shown());
    EXPECT_TRUE(anim().is_state("pose_jutsu")) << "the pose holds through the sign entry";
    frames(1);
  }
  EXPECT_FALSE(panel_shown());
  EXPECT_TRUE(hero().statLightningJutsu) << "still in progress for a second";
  if (c.casts) {
    EXPECT_TRUE(log.contains("Jutsu Berhasil !!!"));
    EXPECT_TRUE(anim().get_bool(anim::kStatJutsu));
    // A second is 60 frames; looking after 59 and again after 61 leaves one frame of slack on
    // either side.
    frames(59);
    EXPECT_FALSE(hero().casting());
    frames(2);
    EXPECT_TRUE(hero().casting()) << "the thunder a second after the sixth sign";
    EXPECT_EQ(strikes(), 8u);
  } else {
    EXPECT_EQ(log.contains("Salah Tekan!!!"), !timeout);
    frames(61);
    EXPECT_FALSE(hero().statLightningJutsu);
    EXPECT_FALSE(hero().casting());
    EXPECT_EQ(strikes(), 0u);
    EXPECT_TRUE(anim().get_bool(anim::kStatPoseJutsu)) << "only a cast's end clears the pose";
    // The flag stays, but the hero leaves the pose once its loop has played and runs on.
    frames(20);
    EXPECT_FALSE(anim().is_state("pose_jutsu"));
    // Two more seconds with the flag still set show that the flag alone does not bring the pose
    // back.
    frames(120);
    EXPECT_FALSE(anim().is_state("pose_jutsu"));
    EXPECT_TRUE(anim().get_bool(anim::kStatPoseJutsu));
    charge_and_release();
    frames(1);
    EXPECT_TRUE(anim().is_state("pose_jutsu")) << "the next jutsu takes up the pose again";
  }
}

INSTANTIATE_TEST_SUITE_P(Jutsu, SignOrderTest,
                         ::testing::Values(SignCase{"RightOrder", {1, 2, 3, 4, 5, 6}, true},
                                           SignCase{"WrongFirst", {2}, false},
                                           SignCase{"WrongAfterFour", {1, 2, 3, 4, 6}, false},
                                           SignCase{"SameButtonTwice", {1, 2, 0}, false},
                                           SignCase{"Timeout", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroJutsuTest, SignButtonsAnswerPointerPresses) {
  start_clear(2);
  charge_and_release();
  UiSystem& ui = world.ui();
  auto press_number = [&](int n) {
    GameObject& target = button_showing(n).object();
    // Tries a point every 6 pixels until the UI itself answers with the wanted button, so the test
    // depends on what a pointer can really reach and not on the layout's numbers.
    for (int y = 0; y < 720; y += 6)
      for (int x = 0; x < 1280; x += 6)
        if (UiButton* b = ui.button_at({static_cast<float>(x), static_cast<float>(y)});
            b != nullptr && &b->object() == &target) {
          const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
          // Down and Up go in with a frame between them, so the UI handles the press and the
          // release in separate steps at the same point.
          world.input().queue_pointer({0, PointerPhase::Down, p});
          frames(1);
          world.input().queue_pointer({0, PointerPhase::Up, p});
          frames(1);
          return;
        }
    ADD_FAILURE() << "no place on the screen presses " << n;
  };
  for (int n = 1; n <= 6; ++n) press_number(n);
  EXPECT_TRUE(log.contains("Jutsu Berhasil !!!"));
}

// ---------------------------------------------------------------- the cast

TEST_F(HeroJutsuTest, EightStrikesLandInPairsThenTheCountdownEndsTheJutsu) {
  start_clear(2);
  charge_and_release();
  const Vec3 at = hero_object().position();
  // Casts without the signs, so that the frame counts below start at the cast itself and not a
  // second after the sixth sign.
  hero().cast_jutsu_thunder();
  std::vector<Obj> strike_objects = world.find_all_with_tag(tags::kJutsuLightning);
  ASSERT_EQ(strike_objects.size(), 8u);
  std::vector<float> xs;
  for (Obj s : strike_objects) {
    EXPECT_EQ(s->position().y, 30) << "waiting up high for its drop";
    xs.push_back(s->position().x - at.x);
  }
  // Pairs stand 1.5 further out each time, on both sides of the hero: pair 0 at 0, pair 3 at ±4.5.
  // The comparison also relies on the tag search returning the strikes in this order.
  const std::vector<float> expected{0, 0, 1.5f, -1.5f, 3, -3, 4.5f, -4.5f};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;

  int landings = 0;
  AudioPlayer& jutsu = *hero().scJutsu;
  const auto& flash = script<sc_kilat_layar>(sc_kilat_layar::kName);
  for (int f = 1; f <= 240; ++f) {
    frames(1);
    int landed = 0;
    // A landed strike rests at a height of exactly 1 and stays there, so the count only grows, and
    // the sound and flash are checked in the very frame in which it does.
    for (Obj s : strike_objects) landed += s->position().y == 1 ? 1 : 0;
    if (landed > landings) {
      EXPECT_EQ(jutsu.clip, hero().sfxJutsuPetir);
      EXPECT_GT(flash.opacity(), 0.4f) << "a landing flashes the view";
      landings = landed;
    }
    if (f == 29) {
      EXPECT_EQ(landed, 0) << "the first pair lands 0.5 s after the cast";
      EXPECT_EQ(flash.opacity(), 0);
    }
    // Pairs land a second apart, near frames 30, 90, 150 and 210; the checks come two frames
    // after.
    if (f == 32) {
      EXPECT_EQ(landed, 2);
    }
    if (f == 92) {
      EXPECT_EQ(landed, 4);
    }
    if (f == 212) {
      EXPECT_EQ(landed, 8);
    }
  }
  EXPECT_EQ(landings, 8);

  // 500 frames in all: the strikes go with 50 left, the jutsu ends at 0.
  EXPECT_EQ(hero().cast_countdown(), 260);
  const float x = first_chunk_x();
  frames(209);
  EXPECT_EQ(strikes(), 8u);
  frames(1);
  EXPECT_EQ(strikes(), 0u);
  frames(49);
  EXPECT_TRUE(hero().statLightningJutsu);
  EXPECT_EQ(first_chunk_x(), x) << "the level waits for the end of the cast";
  frames(1);
  EXPECT_FALSE(hero().statLightningJutsu);
  EXPECT_FALSE(hero().casting());
  EXPECT_EQ(hero().cast_countdown(), 500);
  EXPECT_FALSE(anim().get_bool(anim::kStatJutsu));
  EXPECT_FALSE(anim().get_bool(anim::kStatPoseJutsu));
  // The jutsu's end and the level's first move are checked a frame apart, because the level still
  // stood in the frame that ended the cast.
  frames(1);
  EXPECT_LT(first_chunk_x(), x) << "and moves again";
}

// Nothing else ends a sign entry that a death cuts short: the panel is gone, so neither its
// timer nor a press can; the revive would have found the level and the enemies held for good.
TEST_F(HeroJutsuTest, DeathDuringTheSignsEndsTheJutsuSoTheReviveCanPlay) {
  prefs->set_int(keys::kItemHeart, 5);
  start_clear(2);
  charge_and_release();
  // One right press puts the death in the middle of the entry, with the order begun but not
  // finished.
  button_showing(1).click_button_jutsu();
  hero().hero_mati_proses();
  EXPECT_FALSE(panel_shown());
  frames(59);
  EXPECT_TRUE(hero().statLightningJutsu);
  frames(2);
  EXPECT_FALSE(hero().statLightningJutsu) << "ended a second later, like the panel's other exits";
  ASSERT_TRUE(object(objects::kCanvasDeath).get<Canvas>()->enabled());

  script<sc_canvas_death>(objects::kCanvasDeath).revive_hero();
  ASSERT_FALSE(hero().statHeroMati);
  const float x = first_chunk_x();
  frames(2);
  EXPECT_LT(first_chunk_x(), x) << "the level runs again";
  hero().throw_shuriken();
  EXPECT_TRUE(hero().jutsu_charging()) << "and the hero attacks again";
}

TEST_F(HeroJutsuTest, HitDuringTheSignsCancelsOnlyTheChargeAndTheEntryGoesOn) {
  start_clear(2);
  charge_and_release();
  // The release set this to −500, which keeps hits off, so it has to be opened again or the hit
  // below would not count.
  hero().delayKebal = 100;
  hero().hero_kena(0.1f);
  EXPECT_TRUE(panel_shown());
  EXPECT_TRUE(hero().statLightningJutsu);
  // Starts from 1, as no sign was pressed before the hit; the full order still has to lead to
  // success.
  for (int n = 1; n <= 6; ++n) button_showing(n).click_button_jutsu();
  EXPECT_TRUE(log.contains("Jutsu Berhasil !!!"));
}

}  // namespace
