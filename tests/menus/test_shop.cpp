// The shop: every good at its table price through the real buttons, purchases refused when short
// with the fail sound, the levels up to "MAX", a stored level above the top, missing keys shown and
// written with the shop's own first values, prices that are not numbers, saturation, the back key,
// and the camera's 16:9 fit.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "assets/sounds.h"
#include "menus/sc_camera_shop.h"
#include "menus/sc_canvas_shop.h"
#include "menus/test_menu_fixture.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/sdl_graphics.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_fit.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"

namespace {

using namespace kilat;
using kilat::testing::MenuFixture;

// Plays the shop through its own scene: cards are bought by clicking their buttons, and the
// results are read back from stored keys, label texts, the Canvas sound and the log. Most tests
// start from open_shop, which runs the main menu's setup, stores the keys a test needs and only
// then opens the shop. One scripted purchase and refusal runs for every good in a table, and
// separate tests cover levels, odd stored values, bad prices and saturation. The last tests check
// the camera's fit and the layout at several screen shapes.
class ShopTest : public MenuFixture {
 protected:
  // The shop after the first-run setup, as a player reaches it.
  void open_shop(const std::vector<std::pair<std::string_view, int>>& keys = {}) {
    open(scenes::kMainMenu);
    frames(1);
    // Stored after the setup, so the test's values are the ones that stand, and before the shop
    // opens, so its labels show them.
    for (const auto& [k, v] : keys) prefs->set_int(k, v);
    open(scenes::kShopMenu);
    frames(1);
  }
  // The buy button of a good's card ("heart", "life", ...).
  void buy(std::string_view card) { click(*object(card).find_child("btnBuy")); }
  // The clip stays on the player after it has sounded, so this tells which sound was set last, not
  // whether one is playing now.
  ClipPtr last_sound() { return object("Canvas").get<AudioPlayer>()->clip; }
};

// Each good at its price: what it costs, in which currency, and which key it raises.
struct GoodCase {
  // Names the card object that holds the button and also the generated test, so it must be unique
  // in the table and fit for a test name.
  const char* card;
  const char* currency;
  int price;
  // A stock or level key, or for the barter the other currency: "crystal" costs souls and raises
  // total_crystal.
  const char* raised;
  const char* price_text;
};

class ShopGoodTest : public ShopTest, public ::testing::WithParamInterface<GoodCase> {};

// Both halves share one store, so the second visit starts with the good already bought once. For
// "life" that means level 2, priced 300, with 99 souls in hand: still short, as the refusal needs.
TEST_P(ShopGoodTest, BuysAtItsTablePriceExactlyAndRefusesOneShort) {
  const GoodCase& g = GetParam();
  open_shop({{g.currency, g.price}});
  EXPECT_EQ(text_of(g.price_text), std::to_string(g.price));
  // Read rather than assumed, because after the setup stocks start at 0 and levels at 1.
  const int before = key(g.raised);
  buy(g.card);
  // The string_view makes this compare the characters; two const char* alone would compare
  // addresses.
  EXPECT_EQ(key(g.currency), g.raised == std::string_view(g.currency) ? 1 : 0);
  EXPECT_EQ(key(g.raised), before + 1);
  EXPECT_EQ(last_sound(), sfx::purchase());
  EXPECT_EQ(text_of(g.currency == std::string_view("total_soul") ? objects::kTxtJmlSoul
                                                                 : objects::kTxtJmlCrystal),
            g.raised == std::string_view(g.currency) ? "1" : "0");

  prefs->set_int(g.currency, g.price - 1);
  open(scenes::kShopMenu);
  frames(1);
  // Taken after the shop has opened, since opening can write keys itself. Comparing the whole
  // store then shows that a refusal changes no key at all, not just the two in the table.
  const auto snapshot = prefs->snapshot();
  // The colour before the refusal, kept to check that the red goes away again.
  const Color on_sale = object(g.price_text).get<UiText>()->color;
  buy(g.card);
  EXPECT_EQ(prefs->snapshot(), snapshot);
  EXPECT_EQ(last_sound(), sfx::denied());
  // Seen as well as heard: the price turns red and a line names the currency, for a moment.
  const UiText& line = *object(objects::kTxtNotEnough).get<UiText>();
  EXPECT_TRUE(line.enabled());
  EXPECT_EQ(line.text, g.currency == std::string_view("total_soul") ? "Not enough souls"
                                                                    : "Not enough crystals");
  // Asks for red well above green instead of one exact shade; a white or grey price has no such
  // gap and would fail.
  EXPECT_GT(object(g.price_text).get<UiText>()->color.r,
            object(g.price_text).get<UiText>()->color.g + 0.5f);
  seconds(1.6f);
  // The reference is to the live component, so this reads its state after the wait. It holds only
  // while the scene stays open.
  EXPECT_FALSE(line.enabled());
  EXPECT_EQ(object(g.price_text).get<UiText>()->color, on_sale);
}

INSTANTIATE_TEST_SUITE_P(
    Goods, ShopGoodTest,
    ::testing::Values(
        GoodCase{"heart", "total_crystal", 5, "item_heart", "txtPriceHeart"},
        GoodCase{"potion", "total_soul", 50, "item_potion", "txtPricePotion"},
        GoodCase{"bubble", "total_soul", 70, "item_invisible", "txtPriceInvisible"},
        GoodCase{"crystal", "total_soul", 1000, "total_crystal", "txtPriceBarter"},
        GoodCase{"life", "total_soul", 100, "upgrade_life", "txtPriceLife"},
        GoodCase{"shuriken", "total_soul", 150, "upgrade_shuriken", "txtPriceShuriken"},
        GoodCase{"sword", "total_soul", 500, "upgrade_sword", "txtPriceSword"},
        GoodCase{"kick", "total_crystal", 30, "upgrade_kickblast", "txtPriceKick"},
        GoodCase{"blast", "total_crystal", 30, "upgrade_blastsword", "txtPriceBlast"},
        GoodCase{"jutsu", "total_crystal", 50, "upgrade_jutsu_lightning", "txtPriceJutsu"}),
    [](const auto& info) { return std::string(info.param.card); });

TEST_F(ShopTest, FirstVisitShowsEveryStockLevelAndPrice) {
  open_shop();
  for (auto name :
       {objects::kTxtStockHeart, objects::kTxtShopStockPotion, objects::kTxtStockInvisible})
    EXPECT_EQ(text_of(name), "(Stock : 0)") << name;
  for (auto name : {objects::kTxtLvlLife, objects::kTxtLvlShuriken, objects::kTxtLvlSword,
                    objects::kTxtLvlKick, objects::kTxtLvlBlast, objects::kTxtLvlJutsu})
    EXPECT_EQ(text_of(name), "Lv.1") << name;
  EXPECT_EQ(text_of(objects::kTxtPriceLife), "100");
  EXPECT_EQ(text_of(objects::kTxtPriceShuriken), "150");
  EXPECT_EQ(text_of(objects::kTxtPriceSword), "500");
  EXPECT_EQ(text_of(objects::kTxtPriceKick), "30");
  EXPECT_EQ(text_of(objects::kTxtPriceBlast), "30");
  EXPECT_EQ(text_of(objects::kTxtPriceJutsu), "50");
}

TEST_F(ShopTest, LifeClimbsItsTableToMaxThenItsButtonDoesNothing) {
  // Entry level - 1 is the price of going from that level to the next, so eight purchases lead
  // from level 1 to the top, 9.
  const int table[] = {100, 300, 500, 700, 1000, 1500, 2000, 3000};
  // The eight prices add up to 9100. The 5 left over at the end show that each step was charged
  // exactly.
  open_shop({{keys::kTotalSoul, 9100 + 5}});
  for (int level = 1; level <= 8; ++level) {
    EXPECT_EQ(text_of(objects::kTxtLvlLife), "Lv." + std::to_string(level));
    EXPECT_EQ(text_of(objects::kTxtPriceLife), std::to_string(table[level - 1]));
    buy("life");
  }
  EXPECT_EQ(key(keys::kUpgradeLife), 9);
  EXPECT_EQ(key(keys::kTotalSoul), 5);
  EXPECT_EQ(text_of(objects::kTxtLvlLife), "MAX");
  EXPECT_EQ(text_of(objects::kTxtPriceLife), "MAX");
  // A spent button: no press, no currency, a grey price.
  GameObject& spent = *object("life").find_child("btnBuy");
  EXPECT_FALSE(spent.get<UiButton>()->interactable);
  EXPECT_FALSE(spent.find_child("currency")->get<UiImage>()->enabled());
  EXPECT_FALSE(object(objects::kTxtNotEnough).get<UiText>()->enabled());
  const ClipPtr before = last_sound();
  buy("life");
  // Calls the script directly, past the disabled button, so the script's own stop at the top level
  // is tested too.
  script<sc_canvas_shop>("Canvas").buy(goods::kLife);
  EXPECT_EQ(key(keys::kUpgradeLife), 9);
  EXPECT_EQ(key(keys::kTotalSoul), 5);
  EXPECT_EQ(last_sound(), before);  // no sound, not even the refusal
  EXPECT_FALSE(object(objects::kTxtNotEnough).get<UiText>()->enabled()) << "MAX is not short";
  // Only the finished good loses its button; another card stays on sale.
  EXPECT_TRUE(object("shuriken").find_child("btnBuy")->get<UiButton>()->interactable);
}

TEST_F(ShopTest, KickBlastStopsAtFour) {
  open_shop({{keys::kTotalCrystal, 150}});
  // Levels start at 1, so three purchases reach 4 and use up the 150 crystals. The fourth click
  // finds the good at its top and must change nothing.
  for (int i = 0; i < 4; ++i) buy("kick");
  EXPECT_EQ(key(keys::kUpgradeKickblast), 4);
  EXPECT_EQ(key(keys::kTotalCrystal), 0);
  EXPECT_EQ(text_of(objects::kTxtLvlKick), "MAX");
}

TEST_F(ShopTest, StoredLevelAboveTheTopShowsMaxAndIsWrittenBackUnchanged) {
  open_shop({{keys::kUpgradeSword, 12}, {keys::kUpgradeJutsuLightning, 7}});
  EXPECT_EQ(text_of(objects::kTxtLvlSword), "MAX");
  EXPECT_EQ(text_of(objects::kTxtPriceJutsu), "MAX");
  // The display stops at the top, but the stored number must not be cut down to it when the shop
  // writes its levels.
  EXPECT_EQ(key(keys::kUpgradeSword), 12);
  EXPECT_EQ(key(keys::kUpgradeJutsuLightning), 7);
}

TEST_F(ShopTest, LevelBelowOnePaysTheFirstStepNotNothing) {
  // One soul short of the first step's 150. Had level 0 given a price of nothing, the purchase
  // would go through and raise the key.
  open_shop({{keys::kUpgradeShuriken, 0}, {keys::kTotalSoul, 149}});
  EXPECT_EQ(text_of(objects::kTxtPriceShuriken), "150");
  buy("shuriken");
  EXPECT_EQ(key(keys::kUpgradeShuriken), 0);
  EXPECT_EQ(key(keys::kTotalSoul), 149);
}

TEST_F(ShopTest, MissingKeysShowTheShopsFirstValuesAndAreWritten) {
  open(scenes::kShopMenu);  // without the main menu's setup
  frames(1);
  // The shop's own first values are 2, 3 and 4, unlike the zeros left by the main menu's setup, so
  // the text shows which of the two was used.
  EXPECT_EQ(text_of(objects::kTxtStockHeart), "(Stock : 2)");
  EXPECT_EQ(key(keys::kItemHeart), 2);
  EXPECT_EQ(key(keys::kItemPotion), 3);
  EXPECT_EQ(key(keys::kItemInvisible), 4);
  EXPECT_EQ(key(keys::kUpgradeLife), 1);
  EXPECT_FALSE(prefs->has_key(keys::kTotalSoul));  // currencies are only read
}

TEST_F(ShopTest, PriceThatIsNotANumberBuysNothingAndIsLogged) {
  // Plenty of both currencies, so a refusal can come only from the price and not from a short
  // purse.
  open_shop({{keys::kTotalSoul, 5000}, {keys::kTotalCrystal, 500}});
  // Each text fails in its own way: empty, letters, a sign, a trailing letter, a leading space,
  // and a number beyond INT_MAX. Taken as a number, "-50" would add souls instead of taking them.
  for (const char* bad : {"", "abc", "-50", "50x", " 50", "99999999999"}) {
    // The shop takes the price from the label's text, so changing the label is enough to change
    // what a purchase asks.
    object(objects::kTxtPricePotion).get<UiText>()->text = bad;
    const auto snapshot = prefs->snapshot();
    buy("potion");
    EXPECT_EQ(prefs->snapshot(), snapshot) << '"' << bad << '"';
  }
  EXPECT_TRUE(log.contains("price of potion is not a number"));
}

TEST_F(ShopTest, StocksAndTheBarterSaturate) {
  open_shop(
      {{keys::kTotalSoul, INT_MAX}, {keys::kItemPotion, INT_MAX}, {keys::kTotalCrystal, INT_MAX}});
  buy("potion");
  EXPECT_EQ(key(keys::kItemPotion), INT_MAX);
  // The price is still paid although the full stock cannot grow. One more than INT_MAX would
  // overflow a signed int.
  EXPECT_EQ(key(keys::kTotalSoul), INT_MAX - 50);
  buy("crystal");
  EXPECT_EQ(key(keys::kTotalCrystal), INT_MAX);
}

TEST_F(ShopTest, DiagnosticLinesOfBothCurrencies) {
  open_shop({{keys::kTotalSoul, 40}, {keys::kTotalCrystal, 9}});
  buy("potion");
  EXPECT_TRUE(log.contains("soul need : 50 / stock : 40"));
  EXPECT_TRUE(log.contains("gak dapet soul kurang"));
  buy("heart");
  // The stock in this line is the purse before payment: 9 is logged, and 9 - 5 = 4 remains.
  EXPECT_TRUE(log.contains("crystal need : 5 / stock : 9"));
  EXPECT_EQ(key(keys::kTotalCrystal), 4);
}

TEST_F(ShopTest, BackKeyReturnsAtOnceAndTheBackButtonAfterHalfASecond) {
  open_shop();
  press_key(Key::Escape);
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
  open(scenes::kShopMenu);
  frames(1);
  click("btnBack");
  // The two waits stand either side of the half second: at 0.45 s the shop is still open, at 0.55
  // s the menu has replaced it.
  seconds(0.45f);
  EXPECT_EQ(world.scene_name(), scenes::kShopMenu);
  seconds(0.1f);
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
}

struct ViewportCase {
  int w, h;
  Rect expected;
};

TEST(ShopCamera, FitsA16By9AreaWithEqualBars) {
  // At 1024x768 a 16:9 picture is 576 high, 576 / 768 = 0.75, leaving bars of 0.125 above and
  // below. At 2000x1000 it is about 1778 wide, 8/9 of the screen, with 1/18 on each side.
  for (const ViewportCase& c :
       {ViewportCase{1024, 768, {0, 0.125f, 1, 0.75f}}, ViewportCase{1280, 720, {0, 0, 1, 1}},
        ViewportCase{2000, 1000, {1.0f / 18, 0, 8.0f / 9, 1}}}) {
    const Rect v = sc_camera_shop::fitted_viewport(c.w, c.h);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.w, c.expected.w, 1e-5f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.h, c.expected.h, 1e-5f) << c.w << "x" << c.h;
  }
}

// The viewport is a part of the game area, which the engine has fitted into the screen already:
// at 4:3 that area is the 16:9 band, so the camera takes all of it; at 2:1 the area is the whole
// screen and the camera keeps to its middle 8/9.
TEST_F(ShopTest, CameraViewportIsTheFittedAreaWithinTheGameArea) {
  struct Case {
    int w, h;
    Rect expected;
  };
  for (const Case& c :
       {Case{1024, 768, {0, 0, 1, 1}}, Case{2000, 1000, {1.0f / 18, 0, 8.0f / 9, 1}}}) {
    // Set before the scene opens, so the camera is fitted to this size from its first frame.
    world.ui().set_screen_size(c.w, c.h);
    open(scenes::kShopMenu);
    frames(1);
    const Rect v = object(objects::kMainCamera).get<Camera>()->viewport;
    EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.w, c.expected.w, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.h, c.expected.h, 1e-3f) << c.w << "x" << c.h;
  }
}

// At 20:9 and 21:9 the goods keep their 16:9 view, and the sky goes on to the screen's edges: no
// column of the screen is left black.
TEST_F(ShopTest, WideScreensShowTheSkyToTheirEdges) {
  for (const auto& [w, h] : {std::pair{1600, 720}, std::pair{1680, 720}}) {
    auto graphics = SdlGraphics::offscreen(w, h);
    ASSERT_TRUE(graphics);
    fit_screen(world, w, h);
    open(scenes::kShopMenu);
    frames(1);
    // Fitted again with the shop open, so the drawing below uses a fit that includes this scene.
    fit_screen(world, w, h);
    world.render().draw(*graphics);
    const Image shown = graphics->read_pixels();
    // At 720 high the 16:9 view is 1280 wide, leaving 160 or 200 columns on each side. The first
    // two and last two samples fall in those side strips, the middle one in the goods' view.
    for (int x : {0, 60, w / 2, w - 61, w - 1}) {
      const Rgba8 p = shown.at(x, h - 4);
      EXPECT_GT(p.r + p.g + p.b, 20) << w << "x" << h << " at x " << x;
    }
  }
}

// The refusal's line keeps inside the screen and clear of the title and the goods at every shape.
TEST_F(ShopTest, RefusalLineFitsClearOfTheGoodsAtEveryShape) {
  auto overlap = [](Rect a, Rect b) {
    // Strict comparisons: rectangles that only share an edge do not count as overlapping.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1280, 800},
                             std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1680, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open_shop();
    // Nothing has been refused here, so the line is not on show; its place is worked out from the
    // layout for the given size, without resizing the world.
    const Rect line = UiRect::placement_of(object(objects::kTxtNotEnough), w, h).bounds();
    EXPECT_GE(line.x, 0);
    EXPECT_LE(line.x + line.w, static_cast<float>(w));
    EXPECT_GE(line.y, 0);
    EXPECT_LE(line.y + line.h, static_cast<float>(h));
    for (const char* other :
         {"title", "heart", "potion", "bubble", "crystal", "life", "sword", "jutsu", "btnBack"})
      EXPECT_FALSE(overlap(line, UiRect::placement_of(object(other), w, h).bounds())) << other;
  }
}

}  // namespace
