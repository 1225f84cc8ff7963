// The offline advertising provider: simulated loads in real time, banner and interstitial
// handles, calls after destroy, and the interstitial card taking the screen's presses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ui/test_ui_graphics.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::at_reference;
using testing::kFrame;
using testing::pointer;
using testing::RecordingGraphics;

class AdsTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  testing::LogCapture log;
  World world;
};

TEST_F(AdsTest, AdsUnitIdentifiersComeFromTheBuild) {
  EXPECT_EQ(ads::banner_unit(), KILAT_BANNER_UNIT);
  EXPECT_EQ(ads::interstitial_unit(), KILAT_INTERSTITIAL_UNIT);
  EXPECT_FALSE(ads::banner_unit().empty());
  EXPECT_EQ(ad_size(AdSize::Banner), (Vec2{320, 50}));
}

TEST_F(AdsTest, AdsLoadCompletesAfterPointEightSecondsOfRealTime) {
  auto banner =
      world.ads().create_banner(ads::banner_unit(), AdSize::Banner, AdPosition::BottomCenter);
  auto interstitial = world.ads().create_interstitial(ads::interstitial_unit());
  frames(10);
  EXPECT_FALSE(banner->is_loaded());  // nothing loads without a request
  banner->load(AdRequest{});
  interstitial->load(AdRequest{});
  world.time().time_scale = 0;  // a paused game does not stall the load
  frames(47);
  EXPECT_FALSE(banner->is_loaded());
  EXPECT_FALSE(interstitial->is_loaded());
  frames(1);  // 48 frames: 0.8 s
  EXPECT_TRUE(banner->is_loaded());
  EXPECT_TRUE(interstitial->is_loaded());
  EXPECT_TRUE(log.contains("ads: banner \"" KILAT_BANNER_UNIT "\" loaded"));
  EXPECT_TRUE(log.contains("ads: interstitial \"" KILAT_INTERSTITIAL_UNIT "\" loaded"));

  banner->load(AdRequest{});  // already loaded: stays loaded, no new load
  EXPECT_TRUE(banner->is_loaded());
}

TEST_F(AdsTest, AdsBannerShowsOnceLoadedAndHidesAndDestroys) {
  auto banner =
      world.ads().create_banner(ads::banner_unit(), AdSize::Banner, AdPosition::BottomCenter);
  RecordingGraphics g(2520, 1080);
  banner->load(AdRequest{});
  banner->show();
  EXPECT_FALSE(banner->is_visible());  // shown only when its content arrives
  world.ui().draw(g);
  EXPECT_TRUE(g.calls.empty());

  frames(48);
  EXPECT_TRUE(banner->is_visible());
  world.ui().draw(g);
  ASSERT_FALSE(g.calls.empty());
  // The strip: 320×50 reference pixels at the bottom centre of the whole output.
  const Rect strip = banner->screen_rect(2520, 1080);
  EXPECT_EQ(strip, (Rect{(2520 - 480) / 2.0f, 1080 - 75, 480, 75}));
  const Quad& first = g.calls[0].corners;
  EXPECT_EQ(first[0], (Vec2{strip.x, strip.y}));
  EXPECT_EQ(first[2], (Vec2{strip.x + strip.w, strip.y + strip.h}));
  bool drew_text = false;
  for (const auto& call : g.calls) drew_text = drew_text || call.image != nullptr;
  EXPECT_TRUE(drew_text);

  banner->hide();
  EXPECT_FALSE(banner->is_visible());
  g.calls.clear();
  world.ui().draw(g);
  EXPECT_TRUE(g.calls.empty());

  banner->show();
  banner->destroy();
  EXPECT_TRUE(banner->is_destroyed());
  EXPECT_FALSE(banner->is_visible());
  EXPECT_TRUE(log.contains("ads: banner \"" KILAT_BANNER_UNIT "\" destroyed"));
}

TEST_F(AdsTest, AdsCallsAfterDestroyDoNothing) {
  auto banner = world.ads().create_banner("b", AdSize::Banner, AdPosition::BottomCenter);
  auto interstitial = world.ads().create_interstitial("i");
  banner->destroy();
  interstitial->destroy();
  const std::size_t lines = log.lines.size();
  banner->load(AdRequest{});
  banner->show();
  banner->hide();
  banner->destroy();
  interstitial->load(AdRequest{});
  interstitial->show();
  interstitial->close();
  interstitial->destroy();
  frames(60);
  EXPECT_FALSE(banner->is_loaded());
  EXPECT_FALSE(banner->is_visible());
  EXPECT_FALSE(interstitial->is_loaded());
  EXPECT_FALSE(interstitial->is_showing());
  EXPECT_EQ(log.lines.size(), lines);
}

// The game-over screen leaves before the interstitial has loaded: it is never shown afterwards.
TEST_F(AdsTest, AdsInterstitialDestroyedWhileLoadingNeverShows) {
  auto interstitial = world.ads().create_interstitial(ads::interstitial_unit());
  interstitial->load(AdRequest{});
  frames(20);
  interstitial->destroy();
  frames(60);
  interstitial->show();
  EXPECT_FALSE(interstitial->is_loaded());
  EXPECT_FALSE(interstitial->is_showing());
  EXPECT_FALSE(world.ads().covers_screen());
}

TEST_F(AdsTest, AdsInterstitialShowsOnlyWhenLoadedAndOnce) {
  auto interstitial = world.ads().create_interstitial(ads::interstitial_unit());
  interstitial->load(AdRequest{});
  interstitial->show();
  EXPECT_FALSE(interstitial->is_showing());
  EXPECT_TRUE(log.contains("is not loaded"));
  frames(48);
  interstitial->show();
  EXPECT_TRUE(interstitial->is_showing());
  EXPECT_FALSE(interstitial->is_loaded());  // its content is used up
  interstitial->destroy();                  // takes the card off the screen
  EXPECT_FALSE(world.ads().covers_screen());
}

TEST_F(AdsTest, AdsInterstitialCloseControlHidesItAndSwallowsPresses) {
  GameObject& root = world.create_object("Canvas");
  root.add<Canvas>();
  UiButton& button = testing::make_button(world, root, "btnStart", {1220, 660}, {200, 200});
  int presses = 0, releases = 0;
  button.on_press = [&] { ++presses; };
  button.on_release = [&] { ++releases; };

  // A finger holds a button when the card appears: its release still arrives.
  pointer(world, 5, PointerPhase::Down, at_reference({1200, 620}));
  world.step(kFrame);
  auto interstitial = world.ads().create_interstitial(ads::interstitial_unit());
  interstitial->load(AdRequest{});
  frames(48);
  interstitial->show();
  EXPECT_TRUE(world.ui().pointer_over_ui(at_reference({10, 10})));

  const Rect close = AdsService::close_control_rect(1280, 720);
  EXPECT_GT(close.x, 1100);  // top right
  EXPECT_LT(close.y, 40);
  const Vec2 on_close{close.x + close.w / 2, close.y + close.h / 2};
  EXPECT_TRUE(button.object().get<UiRect>()->placement(1280, 720).contains(on_close));

  pointer(world, 0, PointerPhase::Down, {640, 360});  // on the card: nothing happens
  pointer(world, 0, PointerPhase::Up, {640, 360});
  pointer(world, 5, PointerPhase::Up, at_reference({1200, 620}));
  world.step(kFrame);
  EXPECT_TRUE(interstitial->is_showing());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);

  pointer(world, 0, PointerPhase::Down, on_close);  // the close control lies over the button
  world.step(kFrame);
  EXPECT_FALSE(interstitial->is_showing());
  EXPECT_FALSE(world.ads().covers_screen());
  EXPECT_EQ(presses, 1);  // the press that closed the card reached nothing under it
  EXPECT_TRUE(log.contains("closed"));
  pointer(world, 0, PointerPhase::Up, on_close);
  world.step(kFrame);
  EXPECT_EQ(releases, 1);

  pointer(world, 0, PointerPhase::Down, on_close);  // with the card gone, the button works again
  world.step(kFrame);
  EXPECT_EQ(presses, 2);
}

// The keyboard's close control: Enter or Space close the card on top, one card per press.
TEST_F(AdsTest, AdsInterstitialClosesByEnterOrSpace) {
  auto first = world.ads().create_interstitial("first");
  auto second = world.ads().create_interstitial("second");
  first->load(AdRequest{});
  second->load(AdRequest{});
  frames(48);
  first->show();
  second->show();
  world.input().queue_key(Key::Left, true);  // other keys leave the cards alone
  frames(1);
  EXPECT_TRUE(second->is_showing());
  world.input().queue_key(Key::Return, true);
  frames(1);
  EXPECT_FALSE(second->is_showing());
  EXPECT_TRUE(first->is_showing());
  world.input().queue_key(Key::Space, true);
  frames(1);
  EXPECT_FALSE(first->is_showing());
  EXPECT_FALSE(world.ads().covers_screen());
}

TEST_F(AdsTest, AdsInterstitialCardDrawsOverTheUi) {
  GameObject& root = world.create_object("Canvas");
  root.add<Canvas>().sort_order = 100;
  root.add<UiImage>().color = {0.25f, 0, 0, 1};
  auto interstitial = world.ads().create_interstitial(ads::interstitial_unit());
  interstitial->load(AdRequest{});
  frames(48);
  interstitial->show();
  RecordingGraphics g(1280, 720);
  world.ui().draw(g);
  ASSERT_GE(g.calls.size(), 2u);
  EXPECT_EQ(g.calls[0].color.r, 0.25f);    // the canvas first
  const Quad& cover = g.calls[1].corners;  // then the card's full-screen shade
  EXPECT_EQ(cover[0], (Vec2{0, 0}));
  EXPECT_EQ(cover[2], (Vec2{1280, 720}));
}

TEST(AdsHandle, AdsHandleOutlivingItsWorldDoesNothing) {
  testing::LogCapture log;
  std::shared_ptr<BannerAd> banner;
  {
    World world;
    banner = world.ads().create_banner("b", AdSize::Banner, AdPosition::BottomCenter);
    banner->load(AdRequest{});
  }
  banner->load(AdRequest{});
  banner->show();
  banner->destroy();
  EXPECT_FALSE(banner->is_visible());
}

}  // namespace
}  // namespace kilat
