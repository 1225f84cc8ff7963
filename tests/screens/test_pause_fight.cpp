// A pause in the middle of the action: the boss, its electric ball and the sign panel wait it
// out, so that resuming costs no more than the moment that was paused.
#include <gtest/gtest.h>

#include <string>

#include "enemies/sc_bola_listrik.h"
#include "enemies/sc_boss1.h"
#include "hero/sc_button_jutsu.h"
#include "hero/sc_hero.h"
#include "hero/sc_signs.h"
#include "hero/sign_buttons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_text.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"
#include "world/sc_teks_distance.h"

namespace {

using namespace kilat;

class PauseFightTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  sc_pause_gameplay& pause() { return script<sc_pause_gameplay>(objects::kCanvasPause); }
  sc_signs& signs() { return script<sc_signs>(objects::kImgNoJutsu); }
  bool panel_shown() { return object(objects::kCanvasJutsu).get<Canvas>()->shown(); }
  std::size_t balls() { return world.find_all_scripts<sc_bola_listrik>().size(); }

  // Flat chunks without bears or bats: only the boss and its balls can hurt the hero.
  void start_flat_run() {
    start_flat_run_without_enemies();
    frames(120);  // the start's invulnerability is over
  }
  sc_boss1& summon() {
    script<sc_teks_distance>(objects::kTxtDistance).jarak = 119;
    GameObject& cont = object(objects::kBossCont);
    for (int i = 0; i < 14 && cont.child_count() == 0; ++i) frames(1);
    EXPECT_EQ(cont.child_count(), 1u);
    frames(1);
    return *cont.child(0).get<sc_boss1>();
  }
  void toggle_pause() {
    const bool was = pause().statPauseGame;
    press(Key::Escape);
    ASSERT_NE(pause().statPauseGame, was);
  }
  sc_button_jutsu& button_showing(int n) { return kilat::testing::sign_button_showing(world, n); }
};

// A player who steps away mid-fight used to come back to every ball made meanwhile, fired at
// once: five of them after 22 s, from full life to nothing in one frame.
TEST_F(PauseFightTest, APauseMidFightCostsAtMostOneHitOnResume) {
  for (int seconds : {1, 5, 22, 30}) {
    SCOPED_TRACE(std::to_string(seconds) + " s paused");
    start_flat_run();
    sc_boss1& boss = summon();
    frames(400);  // its first ball is out
    toggle_pause();
    const int shot_in = boss.delayTembak, turn_in = boss.hitung;
    const std::size_t out = balls();
    frames(60 * seconds);
    EXPECT_EQ(boss.delayTembak, shot_in);
    EXPECT_EQ(boss.hitung, turn_in);
    EXPECT_EQ(balls(), out) << "no ball is made while paused";
    toggle_pause();
    const float life = hero().darah_hero;
    frames(90);
    EXPECT_GE(hero().darah_hero, life - 0.3f / hero().endurance() - 1e-4f);
    EXPECT_FALSE(hero().statHeroMati);
  }
}

TEST_F(PauseFightTest, TheSignPanelWaitsOutAPauseAndTheJutsuIsCastAfterIt) {
  for (int seconds : {1, 10, 30}) {
    SCOPED_TRACE(std::to_string(seconds) + " s paused");
    log.lines.clear();
    prefs->set_int(keys::kUpgradeJutsuLightning, 2);
    start_flat_run();
    hero().throw_shuriken();
    for (int n = 0; hero().jutsu_counter() > 0 && n < 300; ++n) frames(1);
    hero().throw_shuriken_angkat();
    ASSERT_TRUE(panel_shown());
    frames(100);  // a fifth of the panel's time used
    toggle_pause();
    const float left = signs().time_left();
    frames(60 * seconds);
    EXPECT_EQ(signs().time_left(), left);
    EXPECT_TRUE(panel_shown());
    toggle_pause();
    for (int n = 1; n <= 6; ++n) {
      button_showing(n).click_button_jutsu();
      frames(1);
    }
    EXPECT_TRUE(log.contains("Jutsu Berhasil !!!"));
    EXPECT_FALSE(log.contains("Salah Tekan!!!"));
  }
}

}  // namespace
