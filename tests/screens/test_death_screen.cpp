// The death screen in the real run scene: the revive price by the hearts owned and its doubling up
// to the largest price the store holds, the revive after a fall and after hits, the protection
// that follows, the give-up path, and the pause opened over the screen by the back key.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/run/chunks.h"
#include "screens/sc_canvas_death.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"
#include "support/level_holes.h"
#include "support/run_fixture.h"
#include "world/sc_level.h"
#include "world/sc_teks_soul.h"

namespace {

using namespace kilat;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class DeathScreenTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  GameObject& hero_object() { return object(objects::kHero); }
  sc_canvas_death& screen() { return script<sc_canvas_death>(objects::kCanvasDeath); }
  bool shown(std::string_view canvas) { return object(canvas).get<Canvas>()->enabled(); }
  std::string text_of(std::string_view name) { return object(name).get<UiText>()->text; }
  bool revive_offered() { return object(objects::kBtnReviveYes).get<UiButton>()->interactable; }
  int hearts() { return prefs->get_int(keys::kItemHeart); }

  /// The run without its enemies, settled on the ground.
  void start_alive(std::optional<int> hearts_owned) {
    if (hearts_owned) prefs->set_int(keys::kItemHeart, *hearts_owned);
    start_run_without_enemies();
    frames(30);
  }
  void hit(float strength) {
    world.send(world.find(objects::kHero), messages::kHeroKena, MsgArg{strength});
  }
  /// A lethal hit, then the frames until the death screen is up.
  void die_by_hit() {
    hero().delayKebal = 100;
    hero().darah_hero = 0.1f;
    hit(0.3f);
    ASSERT_TRUE(hero().statHeroMati);
    wait_for_death_screen();
  }
  void wait_for_death_screen() {
    for (int i = 0; i < 120 && !shown(objects::kCanvasDeath); ++i) frames(1);
    ASSERT_TRUE(shown(objects::kCanvasDeath));
  }
  /// A click of the mouse on the middle of a widget, as a player gives it.
  void click(std::string_view name) {
    const Rect r = object(name).get<UiRect>()->screen_rect(1280, 720);
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    world.input().queue_pointer({0, PointerPhase::Down, at});
    world.step(kilat::testing::kFrame);
    world.input().queue_pointer({0, PointerPhase::Up, at});
    world.step(kilat::testing::kFrame);
  }
  void move_hole_under_hero() {
    kilat::testing::bring_first_hole_under(world, hero_object().position().x);
  }
};

// ---------------------------------------------------------------- the price

struct PriceCase {
  const char* name;
  std::optional<int> hearts;  // "item_heart" before the run
  // Per death: whether the revive is offered; when it is, the hearts left and the next price.
  struct Death {
    bool offered;
    int hearts_left;
    int next_price;
  };
  std::vector<Death> deaths;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << c.name;
}

std::string price_line(int price) {
  return "Will consume " + std::to_string(price) +
         (price == 1 ? " Resurrection Heart" : " Resurrection Hearts");
}

class DeathPriceTest : public DeathScreenTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(DeathPriceTest, PriceStartsAtOneAndDoublesPerRevive) {
  const PriceCase& c = GetParam();
  start_alive(c.hearts);
  EXPECT_EQ(text_of(objects::kTxtStockRevive), std::to_string(c.hearts.value_or(0)));
  int price = 1;
  for (std::size_t d = 0; d < c.deaths.size(); ++d) {
    const PriceCase::Death& death = c.deaths[d];
    die_by_hit();
    EXPECT_EQ(text_of(objects::kLblInfoRevive), price_line(price)) << "death " << d + 1;
    EXPECT_EQ(text_of(objects::kTxtStockRevive), std::to_string(hearts()));
    ASSERT_EQ(revive_offered(), death.offered) << "death " << d + 1;
    EXPECT_EQ(object("txtNotEnoughHearts").get<UiText>()->enabled(), !death.offered);
    if (!death.offered) {
      // A press on the greyed button, and a direct call, change nothing.
      const int before = hearts();
      click(objects::kBtnReviveYes);
      screen().revive_hero();
      EXPECT_EQ(hearts(), before);
      EXPECT_EQ(screen().hargaRevive, price);
      EXPECT_TRUE(hero().statHeroMati);
      EXPECT_TRUE(shown(objects::kCanvasDeath));
      return;
    }
    click(objects::kBtnReviveYes);
    EXPECT_FALSE(hero().statHeroMati) << "death " << d + 1;
    EXPECT_EQ(hearts(), death.hearts_left);
    EXPECT_EQ(text_of(objects::kTxtStockRevive), std::to_string(death.hearts_left));
    price = death.next_price;
    EXPECT_EQ(screen().hargaRevive, price);
    EXPECT_EQ(text_of(objects::kLblInfoRevive), price_line(price));
    frames(200);  // past the protection
  }
}

INSTANTIATE_TEST_SUITE_P(
    DeathScreen, DeathPriceTest,
    ::testing::Values(PriceCase{"NoHeartsKeyMissing", std::nullopt, {{false, 0, 1}}},
                      PriceCase{"NoHearts", 0, {{false, 0, 1}}},
                      PriceCase{"OneHeart", 1, {{true, 0, 2}, {false, 0, 2}}},
                      PriceCase{"ThreeHearts", 3, {{true, 2, 2}, {true, 0, 4}, {false, 0, 4}}},
                      // A stock that a broken store left negative buys nothing.
                      PriceCase{"NegativeStock", -5, {{false, -5, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Doubling 2^30 would wrap to a negative price, and "hearts − price" would then add hearts.
TEST_F(DeathScreenTest, PriceSaturatesAtTheLargestStoredValue) {
  start_alive(kMax - 1);
  screen().hargaRevive = 1 << 30;
  screen().naikkan_harga_revive();
  EXPECT_EQ(screen().hargaRevive, kMax);
  screen().naikkan_harga_revive();
  EXPECT_EQ(screen().hargaRevive, kMax);
  EXPECT_EQ(text_of(objects::kLblInfoRevive), "Will consume 2147483647 Resurrection Hearts");

  die_by_hit();
  EXPECT_FALSE(revive_offered()) << "one heart short";
  screen().revive_hero();
  EXPECT_EQ(hearts(), kMax - 1);
  EXPECT_TRUE(hero().statHeroMati);

  prefs->set_int(keys::kItemHeart, kMax);
  screen().load_info_canvas_death();
  EXPECT_TRUE(revive_offered());
  click(objects::kBtnReviveYes);
  EXPECT_EQ(hearts(), 0);
  EXPECT_EQ(screen().hargaRevive, kMax);
  EXPECT_FALSE(hero().statHeroMati);
}

TEST_F(DeathScreenTest, NewRunStartsAgainAtOne) {
  start_alive(5);
  die_by_hit();
  click(objects::kBtnReviveYes);
  ASSERT_EQ(screen().hargaRevive, 2);
  start_run();
  frames(1);
  EXPECT_EQ(screen().hargaRevive, 1);
  EXPECT_EQ(text_of(objects::kLblInfoRevive), "Will consume 1 Resurrection Heart");
  EXPECT_EQ(text_of(objects::kTxtStockRevive), "4");
}

// ---------------------------------------------------------------- the revive

TEST_F(DeathScreenTest, ReviveAfterHitsKeepsThePlaceAndRestoresTheRun) {
  start_alive(1);
  // Mid-kick speeds are left behind: every chunk goes back to −3.
  for (GameObject* chunk : object(objects::kObjLevel).children())
    chunk->get<sc_level>()->speed_bg = -9;
  die_by_hit();
  EXPECT_FALSE(shown(objects::kCanvas));
  Animator& anim = *hero_object().get<Animator>();
  ASSERT_TRUE(anim.get_bool(anim::kStatDead));
  const Vec3 lying = hero_object().position();

  click(objects::kBtnReviveYes);
  EXPECT_EQ(hero_object().position().x, lying.x);
  EXPECT_NEAR(hero_object().position().y, lying.y, 0.05f) << "revived where it lies";
  EXPECT_FALSE(shown(objects::kCanvasDeath));
  EXPECT_TRUE(shown(objects::kCanvas));
  EXPECT_EQ(hero().darah_hero, 1);
  EXPECT_EQ(object(objects::kBarLife).get<UiImage>()->fill_amount(), 1);
  EXPECT_FALSE(anim.get_bool(anim::kStatMati));
  EXPECT_FALSE(anim.get_bool(anim::kStatDead));
  EXPECT_TRUE(anim.get_bool(anim::kStatLari));
  EXPECT_FALSE(hero().statHeroMati);
  EXPECT_FALSE(hero().stat_stop_level);
  for (GameObject* chunk : object(objects::kObjLevel).children())
    EXPECT_EQ(chunk->get<sc_level>()->speed_bg, -3) << chunk->name();
  EXPECT_FALSE(log.contains("SIMPAN PLAYER PREF")) << "a revive saves no record";

  GameObject& chunk = object(objects::kObjLevel).child(0);
  const float x = chunk.position().x;
  frames(10);
  EXPECT_LT(chunk.position().x, x - 0.4f) << "the level scrolls again";
  EXPECT_FALSE(anim.is_state(anim::kStateMati));
}

TEST_F(DeathScreenTest, ReviveAfterAFallLiftsTheHeroAboveTheLevel) {
  start_alive(1);
  move_hole_under_hero();
  for (int i = 0; i < 240 && !hero().statHeroMati; ++i) frames(1);
  ASSERT_TRUE(hero().statHeroMati);
  wait_for_death_screen();
  ASSERT_EQ(hero().alasanMati, "jatuh");
  const Vec3 fallen = hero_object().position();
  ASSERT_LT(fallen.y, kit::kSurface - 3);

  screen().revive_hero();
  EXPECT_EQ(hero_object().position(), (Vec3{fallen.x, 1.8f, fallen.z}));
  EXPECT_FALSE(hero().statHeroMati);
  // The hole has scrolled on meanwhile: the hero drops onto the ground and runs on.
  frames(300);
  EXPECT_FALSE(hero().statHeroMati);
  EXPECT_TRUE(hero().on_ground());
  EXPECT_GT(hero_object().position().y, kit::kSurface - 0.5f);
}

TEST_F(DeathScreenTest, RevivedHeroIgnoresHitsUntilItsTwoHundredthFrameStep) {
  start_alive(1);
  die_by_hit();
  screen().revive_hero();
  EXPECT_EQ(hero().delayKebal, -100);
  for (int f = 1; f <= 199; ++f) {
    frames(1);
    hit(0.3f);
    ASSERT_EQ(hero().darah_hero, 1) << "frame step " << f;
  }
  frames(1);
  EXPECT_EQ(hero().delayKebal, 100);
  hit(0.3f);
  EXPECT_LT(hero().darah_hero, 1) << "hittable at the 200th";
}

// ---------------------------------------------------------------- giving up

TEST_F(DeathScreenTest, GivingUpSavesTheRecordThenLeavesForTheGameOverScreen) {
  start_alive(3);
  prefs->set_int(keys::kHeroDead, 4);
  die_by_hit();
  click("btnReviveNo");
  EXPECT_EQ(log.count("SIMPAN PLAYER PREF"), 1u);
  EXPECT_EQ(prefs->get_int(keys::kHeroDead), 5);
  EXPECT_TRUE(prefs->has_key(keys::kLastDistance));
  EXPECT_EQ(hearts(), 3) << "nothing spent";
  EXPECT_EQ(world.scene_name(), scenes::kGameOver);
}

// Two fingers on the screen's buttons in one frame: one revive (the first hides the screen) and
// one saved record, never a second price or the run's souls counted twice.
TEST_F(DeathScreenTest, TwoPressesInOneFrameActOnce) {
  start_alive(7);
  prefs->set_int(keys::kTotalSoul, 100);
  script<sc_teks_soul>(objects::kTxtSoul).jml_soul = 20;
  die_by_hit();
  auto two_fingers = [&](std::string_view name) {
    const Rect r = object(name).get<UiRect>()->screen_rect(1280, 720);
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    for (const int finger : {1, 2}) world.input().queue_pointer({finger, PointerPhase::Down, at});
    for (const int finger : {1, 2}) world.input().queue_pointer({finger, PointerPhase::Up, at});
    world.step(kilat::testing::kFrame);
  };
  two_fingers(objects::kBtnReviveYes);
  EXPECT_EQ(hearts(), 6);
  EXPECT_EQ(screen().hargaRevive, 2);

  frames(200);
  die_by_hit();
  two_fingers("btnReviveNo");
  EXPECT_EQ(log.count("SIMPAN PLAYER PREF"), 1u);
  EXPECT_EQ(prefs->get_int(keys::kHeroDead), 1);
  EXPECT_EQ(prefs->get_int(keys::kTotalSoul), 120);
  EXPECT_EQ(hearts(), 6);
}

// ---------------------------------------------------------------- the keyboard

// An arrow shows the focus on the first button that a press could reach; Enter presses it.
TEST_F(DeathScreenTest, KeyboardRevivesOrGivesUp) {
  start_alive(1);
  die_by_hit();
  press(Key::Right);
  press(Key::Return);
  EXPECT_FALSE(hero().statHeroMati) << "the revive comes first";
  EXPECT_EQ(hearts(), 0);

  frames(200);
  die_by_hit();  // the greyed revive takes no focus: the first key finds the way out
  press(Key::Right);
  press(Key::Return);
  EXPECT_EQ(world.scene_name(), scenes::kGameOver);
}

// ---------------------------------------------------------------- the pause over the screen

// The back key pauses the run whatever is up; over the death screen that is harmless: the pause
// screen takes every press and gives the death screen back as it was.
TEST_F(DeathScreenTest, BackKeyOpensThePauseOverTheDeathScreen) {
  start_alive(2);
  die_by_hit();
  press(Key::Escape);
  EXPECT_TRUE(script<sc_pause_gameplay>(objects::kCanvasPause).statPauseGame);
  EXPECT_TRUE(shown(objects::kCanvasPause));
  EXPECT_TRUE(shown(objects::kCanvasDeath));
  EXPECT_EQ(world.time().time_scale, 0);

  click(objects::kBtnReviveYes);  // the pause screen's shade lies over it
  EXPECT_TRUE(hero().statHeroMati);
  EXPECT_EQ(hearts(), 2);

  // Nor does the keyboard reach it: the focus goes to the pause screen's first button, resume.
  press(Key::Right);
  press(Key::Return);
  EXPECT_FALSE(shown(objects::kCanvasPause));
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_TRUE(hero().statHeroMati);
  EXPECT_EQ(hearts(), 2);
  EXPECT_TRUE(shown(objects::kCanvasDeath));
  EXPECT_TRUE(revive_offered());
  click(objects::kBtnReviveYes);
  EXPECT_FALSE(hero().statHeroMati);
  EXPECT_EQ(hearts(), 1);
}

// Paused during the dying second, the death screen waits: its wait is in game time.
TEST_F(DeathScreenTest, PauseWhileDyingHoldsTheDeathScreenBack) {
  start_alive(1);
  hero().delayKebal = 100;
  hero().darah_hero = 0.1f;
  hit(0.3f);
  frames(20);
  press(Key::Escape);
  frames(300);
  EXPECT_FALSE(shown(objects::kCanvasDeath));
  press(Key::Escape);
  wait_for_death_screen();
  EXPECT_TRUE(revive_offered());
}

}  // namespace
