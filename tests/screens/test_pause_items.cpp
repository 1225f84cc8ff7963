// The in-run display's items and the pause screen in the real run scene: the back key toggles
// the pause, the potion heals up to full, the item buttons follow their stocks, and the bubble
// lasts 15 s of play, blinks in its last 5 s and shields from hits but not from falling.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hero/sc_hero.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_widget.h"
#include "scenes/run/chunks.h"
#include "screens/sc_canvas_game.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/sc_teks_distance.h"

namespace {

using namespace kilat;

// Fixture that runs the real run scene and reaches its scripts by object name. The tests change
// stocks and life directly, call the display's item methods or send the hero a message, then read
// the results back from the prefs, the log and the widgets. The accessors look the object up again
// on each call.
class HeroPauseItemsTest : public kilat::testing::RunFixture {
 protected:
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  sc_canvas_game& display() { return script<sc_canvas_game>(objects::kCanvas); }
  sc_pause_gameplay& pause() { return script<sc_pause_gameplay>(objects::kCanvasPause); }
  // Reports the enabled flag of the first component that derives from UiWidget, so one helper
  // serves images, raw images and texts alike. An object without any widget adds a test failure
  // and reads as not shown.
  bool widget_shown(std::string_view name) {
    for (const auto& c : object(name).components())
      if (auto* w = dynamic_cast<const UiWidget*>(c.get())) return w->enabled();
    ADD_FAILURE() << name << " has no widget";
    return false;
  }
  std::string text_of(std::string_view name) { return object(name).get<UiText>()->text; }

  /// Starts the run without its enemies.
  void start() {
    // A test that checks what the display shows as it starts must set its stocks in the prefs
    // before calling this.
    start_run_without_enemies();
    frames(2);
  }
  /// Holds the ground still, so that a long test never meets a hole.
  void stop_scrolling() {
    world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, MsgArg{0.0f});
  }
  /// The bubble objects that are up (not being destroyed).
  int bubbles() {
    int n = 0;
    // An object marked for destruction can still be listed among the roots, so those are skipped;
    // otherwise a bubble that has just ended would be counted.
    for (GameObject* o : world.root_objects())
      if (o->name() == "bubble" && !o->destroy_pending()) ++n;
    return n;
  }
  // Gives nullptr when no bubble is up, so callers first assert that bubbles() is 1 or that the
  // pointer is not null.
  GameObject* bubble() {
    for (GameObject* o : world.root_objects())
      if (o->name() == "bubble" && !o->destroy_pending()) return o;
    return nullptr;
  }
};

// ---------------------------------------------------------------- pause

TEST_F(HeroPauseItemsTest, BackKeyPausesAndResumes) {
  start();
  GameObject& chunk = object(objects::kObjLevel).child(0);
  EXPECT_FALSE(object(objects::kCanvasPause).get<Canvas>()->enabled());

  press(Key::Escape);
  EXPECT_TRUE(pause().statPauseGame);
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_TRUE(object(objects::kCanvasPause).get<Canvas>()->enabled());
  // Three probes taken while paused: the chunk's x and the metres must stay put, while delayKebal
  // counts frames rather than scaled time and so must gain exactly 60 over the 60 frames below.
  const float x = chunk.position().x;
  const float counter = hero().delayKebal;
  const int metres = script<sc_teks_distance>(objects::kTxtDistance).jarak;
  frames(60);
  EXPECT_EQ(chunk.position().x, x) << "the level stands still";
  EXPECT_EQ(hero().delayKebal, counter + 60) << "frame counters go on";
  EXPECT_EQ(script<sc_teks_distance>(objects::kTxtDistance).jarak, metres);

  press(Key::Escape);
  EXPECT_FALSE(pause().statPauseGame);
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_FALSE(object(objects::kCanvasPause).get<Canvas>()->enabled());
  frames(2);
  EXPECT_LT(chunk.position().x, x) << "the level moves again";
}

// ---------------------------------------------------------------- potion

TEST_F(HeroPauseItemsTest, PotionHealsAQuarterUpToFullAndOnlyWhenItCan) {
  struct Case {
    float life;
    int stock;
    float life_after;
    int stock_after;
  };
  // Healing adds 0.25 and stops at 1, so 0.9 ends at 1.0 and not 1.15, and still costs one potion.
  // A stock of zero or less, a full life or a life of 0 leaves both numbers as they were.
  const Case cases[] = {
      {1.0f, 3, 1.0f, 3},    // full life: nothing spent
      {0.9f, 3, 1.0f, 2},    // not beyond full
      {0.5f, 3, 0.75f, 2},   // a quarter
      {0.75f, 1, 1.0f, 0},   // the last one
      {0.0f, 3, 0.0f, 3},    // dead
      {0.5f, 0, 0.5f, 0},    // none left
      {0.5f, -2, 0.5f, -2},  // below none
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "life " << c.life << " stock " << c.stock);
    // The cases share one run, so each sets stock, life and the life bar itself; the bar has to
    // match the life beforehand for the unspent cases to compare equal afterwards.
    prefs->set_int(keys::kItemPotion, c.stock);
    hero().darah_hero = c.life;
    object(objects::kBarLife).get<UiImage>()->set_fill_amount(c.life);
    // The log keeps growing from case to case, so the check compares against the count before the
    // call.
    const std::size_t logged = log.count("tambah darah");

    display().tambah_darah();
    EXPECT_FLOAT_EQ(hero().darah_hero, c.life_after);
    EXPECT_FLOAT_EQ(object(objects::kBarLife).get<UiImage>()->fill_amount(), c.life_after);
    EXPECT_EQ(prefs->get_int(keys::kItemPotion), c.stock_after);
    const bool used = c.stock_after != c.stock;
    EXPECT_EQ(log.count("tambah darah"), logged + (used ? 1 : 0));
    // The stock was written straight to the prefs, so the label is only sure to match once a
    // potion has been spent. With stock 1 it then reads "0" and the button is hidden.
    if (used) {
      EXPECT_EQ(text_of(objects::kTxtStockPotion), std::to_string(c.stock_after));
      EXPECT_EQ(widget_shown(objects::kPotionItem), c.stock_after != 0);
    }
  }
}

// ---------------------------------------------------------------- item buttons

TEST_F(HeroPauseItemsTest, ItemButtonsShowOnlyWhileInStock) {
  prefs->set_int(keys::kItemPotion, 0);
  prefs->set_int(keys::kItemInvisible, 2);
  start();
  // As the display starts.
  EXPECT_FALSE(widget_shown(objects::kPotionItem));
  EXPECT_TRUE(widget_shown(objects::kBubbleItem));
  EXPECT_EQ(text_of(objects::kTxtStockBubble), "2");

  struct Case {
    std::optional<int> potions, bubbles;  // none: the key is missing
  };
  // A missing key counts as 0, which hides the item and labels it "0". The test for showing is
  // "not zero", so a stock of -1 keeps the potion visible with the label "-1".
  const Case cases[] = {{0, 0}, {1, 0}, {0, 7}, {12, 3}, {std::nullopt, std::nullopt}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "potions " << c.potions.value_or(-99) << " bubbles "
                                      << c.bubbles.value_or(-99));
    if (c.potions) {
      prefs->set_int(keys::kItemPotion, *c.potions);
    } else {
      prefs->delete_key(keys::kItemPotion);
    }
    if (c.bubbles) {
      prefs->set_int(keys::kItemInvisible, *c.bubbles);
    } else {
      prefs->delete_key(keys::kItemInvisible);
    }
    // The prefs changed behind the display's back, so it is told to read them again.
    display().cek_stock_potion_dan_buble();
    const int potions = c.potions.value_or(0);
    const int bubbles = c.bubbles.value_or(0);
    for (std::string_view w :
         {objects::kPotionItem, objects::kImagePotion, objects::kTxtStockPotion})
      EXPECT_EQ(widget_shown(w), potions != 0) << w;
    for (std::string_view w :
         {objects::kBubbleItem, objects::kImageBubble, objects::kTxtStockBubble})
      EXPECT_EQ(widget_shown(w), bubbles != 0) << w;
    EXPECT_EQ(text_of(objects::kTxtStockPotion), std::to_string(potions));
    EXPECT_EQ(text_of(objects::kTxtStockBubble), std::to_string(bubbles));
  }
}

// ---------------------------------------------------------------- bubble

TEST_F(HeroPauseItemsTest, BubbleLastsFifteenSecondsOfPlayAndBlinksInItsLastFive) {
  prefs->set_int(keys::kItemInvisible, 2);
  start();
  stop_scrolling();
  display().aktifkan_bubble();
  EXPECT_TRUE(display().statBubbleActive);
  EXPECT_EQ(prefs->get_int(keys::kItemInvisible), 1);
  EXPECT_EQ(text_of(objects::kTxtStockBubble), "1");
  EXPECT_EQ(log.count("aktifkan bubble"), 1u);
  ASSERT_EQ(bubbles(), 1);
  const float first_alpha = bubble()->get<SpriteRenderer>()->color.a;

  display().aktifkan_bubble();
  EXPECT_EQ(bubbles(), 1) << "one bubble at a time";
  EXPECT_EQ(prefs->get_int(keys::kItemInvisible), 1);

  // Alpha after the given frame of play: untouched, then 0.2 on even and 0.4 on odd seconds.
  struct Sample {
    int frame;
    float alpha;
  };
  // At 60 frames a second, frame 601 is just past 10 s (even, 0.2) and frame 661 just past 11 s
  // (odd, 0.4). The samples keep off the exact multiples of 60, where the second changes, and must
  // ascend because play only moves forward.
  const Sample samples[] = {{1, first_alpha}, {300, first_alpha}, {599, first_alpha}, {601, 0.2f},
                            {659, 0.2f},      {661, 0.4f},        {719, 0.4f},        {721, 0.2f},
                            {781, 0.4f},      {841, 0.2f},        {898, 0.2f}};
  int played = 0;
  bool paused_once = false;
  for (const Sample& s : samples) {
    while (played < s.frame) {
      frames(1);
      ++played;
      // Frame 450 is 7.5 s into play, before the blinking. The 600 paused frames are not added to
      // played, so the later samples hold only if the bubble's clock stood still too.
      if (played == 450 && !paused_once) {
        // Ten seconds of pause in the middle count for nothing.
        pause().panggil_pause_proses();
        ASSERT_NE(bubble(), nullptr);
        const Vec3 where = bubble()->position();
        frames(600);
        ASSERT_NE(bubble(), nullptr) << "paused time does not count";
        EXPECT_EQ(bubble()->position(), where);
        EXPECT_TRUE(display().statBubbleActive);
        pause().panggil_pause_proses();
        paused_once = true;
      }
    }
    ASSERT_EQ(bubbles(), 1) << "frame " << s.frame;
    EXPECT_FLOAT_EQ(bubble()->get<SpriteRenderer>()->color.a, s.alpha) << "frame " << s.frame;
    const Vec3 at = bubble()->position();
    const Vec3 hero_at = object(objects::kHero).position();
    EXPECT_NEAR(at.x, hero_at.x, 1e-5f);
    EXPECT_NEAR(at.y, hero_at.y, 1e-5f);
  }
  int more = 0;
  // From frame 898 the bubble should need two or three more frames. The cap of 10 makes one that
  // never ends fail the upper bound instead of looping forever.
  while (display().statBubbleActive && more < 10) {
    frames(1);
    ++more;
  }
  EXPECT_GE(played + more, 900);
  EXPECT_LE(played + more, 901);
  EXPECT_EQ(bubbles(), 0);
  EXPECT_EQ(world.find("bubble").get(), nullptr);

  display().aktifkan_bubble();
  EXPECT_TRUE(display().statBubbleActive) << "a new bubble may go up after the last one ended";
  EXPECT_EQ(prefs->get_int(keys::kItemInvisible), 0);
  EXPECT_FALSE(widget_shown(objects::kBubbleItem));
}

TEST_F(HeroPauseItemsTest, BubbleNeedsStockAndALivingHero) {
  start();
  prefs->set_int(keys::kItemInvisible, 0);
  display().aktifkan_bubble();
  EXPECT_FALSE(display().statBubbleActive);
  // Now the stock would allow a bubble and only the life of 0 stands in the way; the refused call
  // must not spend it.
  prefs->set_int(keys::kItemInvisible, 1);
  hero().darah_hero = 0;
  display().aktifkan_bubble();
  EXPECT_FALSE(display().statBubbleActive);
  EXPECT_EQ(prefs->get_int(keys::kItemInvisible), 1);
  EXPECT_EQ(bubbles(), 0);
}

TEST_F(HeroPauseItemsTest, BubbleShieldsFromHitsButNotFromFalling) {
  prefs->set_int(keys::kItemInvisible, 1);
  start();
  display().aktifkan_bubble();
  // With the counter this high a hit can land, so the life staying at 1 is the bubble's doing.
  hero().delayKebal = 100;
  world.send(world.find(objects::kHero), messages::kHeroKena, MsgArg{0.3f});
  EXPECT_EQ(hero().darah_hero, 1);

  const float x = object(objects::kHero).position().x;
  for (GameObject* chunk : object(objects::kObjLevel).children()) {
    const float left = chunk->position().x;
    // Both ends of the span count as inside, so a hero exactly on a seam loses the ground of both
    // chunks.
    if (x < left || x > left + kit::kChunkLength) continue;
    for (GameObject* child : chunk->children())
      if (child->tag() == tags::kTanah) world.destroy(*child);
  }
  int fall = 0;
  // At most 240 frames, or 4 s, for the fall; the reason checked afterwards tells it apart from a
  // death by a hit.
  while (!hero().statHeroMati && fall < 240) {
    frames(1);
    ++fall;
  }
  EXPECT_TRUE(hero().statHeroMati);
  EXPECT_EQ(hero().alasanMati, "jatuh");
  EXPECT_TRUE(display().statBubbleActive);
}

}  // namespace
