/*
 * Shows and spends the run's two consumable items and times the shield that one of them raises.
 * The stocks live in the preferences store; each use takes one from there and then refreshes the
 * widgets, so the display follows the store. Raising the shield creates its object and sets
 * statBubbleActive; from then on the frame step moves it, makes it blink and finally destroys it.
 * That flag guards every later use of objBubble.
 */
#include "screens/sc_canvas_game.h"

#include <cmath>

#include "hero/sc_hero.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "state/goods.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_canvas_game::start() {
  cek_stock_potion_dan_buble();
  tampilkan_icon_kickblast();
}

// Has to be called again after each change to a stock, as nothing here watches the store.
void sc_canvas_game::cek_stock_potion_dan_buble() {
  const int potions = world().prefs().get_int(keys::kItemPotion);
  const int bubbles = world().prefs().get_int(keys::kItemInvisible);
  find(objects::kTxtStockPotion)->get<UiText>()->text = std::to_string(potions);
  find(objects::kTxtStockBubble)->get<UiText>()->text = std::to_string(bubbles);
  // Hidden widgets stay findable; their objects stay active.
  find(objects::kPotionItem)->get<UiImage>()->set_enabled(potions != 0);
  find(objects::kImagePotion)->get<UiImage>()->set_enabled(potions != 0);
  find(objects::kTxtStockPotion)->get<UiText>()->set_enabled(potions != 0);
  find(objects::kBubbleItem)->get<UiImage>()->set_enabled(bubbles != 0);
  find(objects::kImageBubble)->get<UiRawImage>()->set_enabled(bubbles != 0);
  find(objects::kTxtStockBubble)->get<UiText>()->set_enabled(bubbles != 0);
}

void sc_canvas_game::tampilkan_icon_kickblast() {
  find(objects::kBtnJumpKick)
      ->get<UiRawImage>()
      ->set_enabled(goods::effect(world().prefs(), goods::kKick).button);
}

void sc_canvas_game::tambah_darah() {
  PrefsStore& store = world().prefs();
  if (store.get_int(keys::kItemPotion) <= 0) return;
  sc_hero& hero = *find(objects::kHero)->get<sc_hero>();
  // Turns away a dead hero and one at full life before a potion is spent. Written as a negated
  // range, it also refuses a NaN.
  if (!(hero.darah_hero > 0 && hero.darah_hero < 1)) return;
  log_line("tambah darah");
  store.set_int(keys::kItemPotion, store.get_int(keys::kItemPotion) - 1);
  hero.pulihkan(0.25f);
  // Read back after the healing, so the bar shows the value that pulihkan settled on.
  find(objects::kBarLife)->get<UiImage>()->set_fill_amount(hero.darah_hero);
  cek_stock_potion_dan_buble();
}

void sc_canvas_game::aktifkan_bubble() {
  PrefsStore& store = world().prefs();
  GameObject& hero = *find(objects::kHero);
  // A press while a shield is already up ends here, before the stock is touched, so it neither
  // costs a bubble nor restarts the timer.
  if (store.get_int(keys::kItemInvisible) <= 0 || !(hero.get<sc_hero>()->darah_hero > 0) ||
      statBubbleActive)
    return;
  log_line("aktifkan bubble");
  store.set_int(keys::kItemInvisible, store.get_int(keys::kItemInvisible) - 1);
  objBubble = create(preBubble, hero.position(), hero.rotation());
  statBubbleActive = true;
  cek_stock_potion_dan_buble();
}

void sc_canvas_game::frame_step() {
  if (!statBubbleActive) return;
  objBubble->set_position(find(objects::kHero)->position());
  timelimit_bubble += time().delta_time;
  const auto limit = static_cast<float>(batasTimeLimitBubble);
  if (timelimit_bubble >= limit) {
    // The timer and the flag are reset together with the object: the next shield gets its full
    // time, and no later frame touches the destroyed one.
    destroy(objBubble);
    timelimit_bubble = 0;
    statBubbleActive = false;
  } else if (timelimit_bubble > limit - 5) {
    SpriteRenderer& sprite = *objBubble->get<SpriteRenderer>();
    // Over the last five seconds the opacity changes once a second: with a limit of 15, second 10
    // gives 0.2, 11 gives 0.4, 12 gives 0.2 again, up to 14.
    const auto whole = static_cast<long>(std::floor(timelimit_bubble));
    sprite.color.a = whole % 2 != 0 ? 0.4f : 0.2f;
  }
}
