// The two advertisement scripts on small rigs: the menu banner shown once loaded and gone by
// "destroy_banner" or with its scene; the game-over interstitial shown once, on the first frame
// after it loads, never after "destroy_interstitial", and never holding a button's press.
#include <gtest/gtest.h>

#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "screens/sc_ads_gameover.h"
#include "screens/sc_ads_main.h"
#include "state/names.h"
#include "support/log_capture.h"

namespace {

using namespace kilat;
using kilat::testing::kFrame;

class AdsScriptTest : public ::testing::Test {
 protected:
  AdsScriptTest() {
    world.register_scene("rig", [this](World& w) {
      GameObject& camera = w.create_object(std::string(objects::kMainCamera));
      if (banner_rig) {
        camera.add<sc_ads_main>();
      } else {
        camera.add<sc_ads_gameover>();
      }
    });
    world.register_scene("elsewhere", [](World&) {});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  GameObject& camera() { return *world.find(objects::kMainCamera); }
  /// The interstitial is on the screen: a draw of the screen shows the card.
  bool card_up() { return world.ads().covers_screen(); }

  kilat::testing::LogCapture log;
  World world;
  bool banner_rig = true;
};

TEST_F(AdsScriptTest, BannerShowsOnceLoadedAndGoesByMessage) {
  world.load_scene_now("rig");
  frames(1);
  sc_ads_main& ads = *camera().get<sc_ads_main>();
  ASSERT_TRUE(ads.bannerView);
  EXPECT_EQ(ads.bannerView->unit(), ads::banner_unit());
  EXPECT_EQ(ads.bannerView->position(), AdPosition::BottomCenter);
  EXPECT_FALSE(ads.bannerView->is_visible());
  frames(48);
  EXPECT_TRUE(ads.bannerView->is_visible());

  world.send(world.find(objects::kMainCamera), messages::kDestroyBanner);
  EXPECT_TRUE(log.contains("Destroy Banner"));
  EXPECT_FALSE(ads.bannerView->is_visible());
  EXPECT_TRUE(ads.bannerView->is_destroyed());
}

// Leaving the menu by a way that sends nothing still takes the banner with it.
TEST_F(AdsScriptTest, BannerGoesWithItsScene) {
  world.load_scene_now("rig");
  frames(60);
  std::weak_ptr<BannerAd> banner = camera().get<sc_ads_main>()->bannerView;
  ASSERT_TRUE(banner.lock()->is_visible());
  world.load_scene_now("elsewhere");
  frames(1);
  EXPECT_TRUE(banner.expired());
}

TEST_F(AdsScriptTest, BannerMessageBeforeTheScriptStartedIsHarmless) {
  world.load_scene_now("rig");
  world.send(world.find(objects::kMainCamera), messages::kDestroyBanner);
  EXPECT_TRUE(log.contains("Destroy Banner"));
  frames(60);  // it starts afterwards and shows its banner as usual
  EXPECT_TRUE(camera().get<sc_ads_main>()->bannerView->is_visible());
}

TEST_F(AdsScriptTest, InterstitialShownOnTheFirstFrameAfterItLoadsAndOnlyOnce) {
  banner_rig = false;
  world.load_scene_now("rig");
  sc_ads_gameover& ads = *camera().get<sc_ads_gameover>();
  int waiting = 0;
  while (!ads.shown && waiting < 120) {
    frames(1);
    ++waiting;
    EXPECT_EQ(log.count("Interstitial is not ready yet."), ads.shown ? waiting - 1u : waiting + 0u);
  }
  ASSERT_TRUE(ads.shown);
  // Loaded during the 48th frame's advance; the next frame step shows it.
  EXPECT_EQ(waiting, 49);
  EXPECT_TRUE(card_up());
  EXPECT_EQ(ads.interstitial->unit(), ads::interstitial_unit());

  // Closed by its control, it stays closed: nothing asks for it again.
  const Rect close = AdsService::close_control_rect(1280, 720);
  const Vec2 at{close.x + close.w / 2, close.y + close.h / 2};
  world.input().queue_pointer({0, PointerPhase::Down, at});
  world.input().queue_pointer({0, PointerPhase::Up, at});
  frames(1);
  EXPECT_FALSE(card_up());
  const std::size_t lines = log.count("Interstitial is not ready yet.");
  frames(120);
  EXPECT_FALSE(card_up());
  EXPECT_EQ(log.count("Interstitial is not ready yet."), lines);
}

TEST_F(AdsScriptTest, InterstitialDestroyedBeforeItLoadsNeverShows) {
  banner_rig = false;
  world.load_scene_now("rig");
  frames(20);
  world.send(world.find(objects::kMainCamera), messages::kDestroyInterstitial);
  EXPECT_TRUE(log.contains("Destroy interstitial"));
  frames(120);
  EXPECT_FALSE(card_up());
  EXPECT_FALSE(camera().get<sc_ads_gameover>()->shown);
}

TEST_F(AdsScriptTest, InterstitialDestroyedWhileShownLeavesTheScreen) {
  banner_rig = false;
  world.load_scene_now("rig");
  frames(60);
  ASSERT_TRUE(card_up());
  world.send(world.find(objects::kMainCamera), messages::kDestroyInterstitial);
  EXPECT_FALSE(card_up());
}

}  // namespace
