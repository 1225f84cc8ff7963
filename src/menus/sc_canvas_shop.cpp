#include "menus/sc_canvas_shop.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/audio/audio_player.h"
#include "platform/core/game_object.h"
#include "platform/store/prefs_store.h"
#include "platform/animation/tween.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

namespace {

constexpr int kSoulTop = 9;
constexpr int kCrystalTop = 4;
constexpr float kShortSeconds = 1.5f;
constexpr Color kPriceColor{1, 0.97f, 0.85f, 1};
constexpr Color kShortColor{1, 0.3f, 0.25f, 1};
constexpr Color kSpentColor{0.7f, 0.7f, 0.7f, 0.8f};

// A price as the player sees it: plain decimal digits of a 32-bit value. Anything else (a sign,
// spaces, a fraction, a number too large) is no price, so nothing can be bought free or for less.
bool parse_price(std::string_view text, int& price) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.front() == '-' || error != std::errc{} || at != end ||
      value > std::numeric_limits<int>::max())
    return false;
  price = static_cast<int>(value);
  return true;
}

}  // namespace

void sc_canvas_shop::start() {
  scSFX = object().get<AudioPlayer>();
  scSFX->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  arPriceLife = {0, 100, 300, 500, 700, 1000, 1500, 2000, 3000, 0};
  arPriceShuriken = {0, 150, 300, 500, 750, 1000, 1500, 2000, 3200, 0};
  arPriceSword = {0, 500, 1000, 1500, 2000, 2600, 3200, 3800, 4500, 0};
  arKickBlast = {0, 30, 50, 70};
  arBlastSword = {0, 30, 50, 70};
  arJutsu = {0, 50, 100, 150};
  update_info_stock();
}

void sc_canvas_shop::frame_step() {
  if (input().back_pressed()) world().load_scene(scenes::kMainMenu);
  if (short_left > 0) {
    short_left -= time().delta_time;
    if (short_left <= 0) end_short_of_money();
  }
}

void sc_canvas_shop::short_of_money(std::string_view price_text, bool crystals) {
  if (!shaken_price.empty()) end_short_of_money();
  shaken_price = price_text;
  short_left = kShortSeconds;
  find(price_text)->get<UiText>()->color = kShortColor;
  tween::shake_position(find(price_text), {6, 0, 0}, {.time = 0.4f});
  UiText& line = *find(objects::kTxtNotEnough)->get<UiText>();
  line.text = crystals ? "Not enough crystals" : "Not enough souls";
  line.set_enabled(true);
}

void sc_canvas_shop::end_short_of_money() {
  find(shaken_price)->get<UiText>()->color = kPriceColor;
  find(objects::kTxtNotEnough)->get<UiText>()->set_enabled(false);
  shaken_price = {};
  short_left = 0;
}

// A spent line's button takes no press and its price is greyed, without a currency: nothing
// more is for sale there.
void sc_canvas_shop::show_spent(std::string_view price_text, bool spent) {
  GameObject& price = *find(price_text);
  price.get<UiText>()->color = spent ? kSpentColor : kPriceColor;
  GameObject& button = *price.parent();
  button.get<UiButton>()->interactable = !spent;
  button.find_child("currency")->get<UiImage>()->set_enabled(!spent);
}

void sc_canvas_shop::show(std::string_view text_name, const std::string& value) {
  find(text_name)->get<UiText>()->text = value;
}

// ---------------------------------------------------------------- the display refresh

void sc_canvas_shop::update_info_stock() {
  PrefsStore& store = world().prefs();
  if (store.has_key(keys::kTotalSoul)) totalSoul = store.get_int(keys::kTotalSoul);
  show(objects::kTxtJmlSoul, std::to_string(totalSoul));
  if (store.has_key(keys::kTotalCrystal)) totalCrystal = store.get_int(keys::kTotalCrystal);
  show(objects::kTxtJmlCrystal, std::to_string(totalCrystal));

  struct Item {
    std::string_view key, stock_text, price_text;
    int& stock;
    int price;
  };
  for (const Item& item : {
           Item{keys::kItemHeart, objects::kTxtStockHeart, objects::kTxtPriceHeart, stock_heart,
                harga_heart},
           Item{keys::kItemPotion, objects::kTxtShopStockPotion, objects::kTxtPricePotion,
                stock_potion, harga_potion},
           Item{keys::kItemInvisible, objects::kTxtStockInvisible, objects::kTxtPriceInvisible,
                stock_invisible, harga_invisible},
       }) {
    if (store.has_key(item.key)) item.stock = store.get_int(item.key);
    show(item.stock_text, "(Stock : " + std::to_string(item.stock) + ")");
    show(item.price_text, std::to_string(item.price));
    store.set_int(item.key, item.stock);
  }
  show(objects::kTxtPriceBarter, std::to_string(harga_barterCrystal));

  struct Line {
    std::string_view key, level_text, price_text;
    int& level;
    int top;
    std::span<const int> prices;
  };
  for (const Line& line : {
           Line{keys::kUpgradeLife, objects::kTxtLvlLife, objects::kTxtPriceLife, lvl_life,
                kSoulTop, arPriceLife},
           Line{keys::kUpgradeShuriken, objects::kTxtLvlShuriken, objects::kTxtPriceShuriken,
                lvl_Shuriken, kSoulTop, arPriceShuriken},
           Line{keys::kUpgradeSword, objects::kTxtLvlSword, objects::kTxtPriceSword, lvl_sword,
                kSoulTop, arPriceSword},
           Line{keys::kUpgradeKickblast, objects::kTxtLvlKick, objects::kTxtPriceKick,
                lvl_kickblast, kCrystalTop, arKickBlast},
           Line{keys::kUpgradeBlastsword, objects::kTxtLvlBlast, objects::kTxtPriceBlast,
                lvl_blastsword, kCrystalTop, arBlastSword},
           Line{keys::kUpgradeJutsuLightning, objects::kTxtLvlJutsu, objects::kTxtPriceJutsu,
                lvl_jutsu, kCrystalTop, arJutsu},
       }) {
    if (store.has_key(line.key)) line.level = store.get_int(line.key);
    show_spent(line.price_text, line.level >= line.top);
    if (line.level < line.top) {
      show(line.level_text, "Lv." + std::to_string(line.level));
      // A level below 1 (a store edited by hand) pays the first step's price, never nothing.
      const int step = line.level < 1 ? 1 : line.level;
      show(line.price_text, std::to_string(line.prices[static_cast<std::size_t>(step)]));
    } else {
      show(line.level_text, "MAX");
      show(line.price_text, "MAX");
    }
    store.set_int(line.key, line.level);
  }
}

// ---------------------------------------------------------------- buying

void sc_canvas_shop::beli_crystal_heart() {
  buy_from(objects::kTxtPriceHeart, true, "heart", false);
}
void sc_canvas_shop::beli_crystal_kick() {
  buy_from(objects::kTxtPriceKick, true, "kick", true);
}
void sc_canvas_shop::beli_crystal_blast() {
  buy_from(objects::kTxtPriceBlast, true, "blast", true);
}
void sc_canvas_shop::beli_crystal_jutsu() {
  buy_from(objects::kTxtPriceJutsu, true, "jutsu", true);
}
void sc_canvas_shop::beli_soul_potion() {
  buy_from(objects::kTxtPricePotion, false, "potion", false);
}
void sc_canvas_shop::beli_soul_invisible() {
  buy_from(objects::kTxtPriceInvisible, false, "invisible", false);
}
void sc_canvas_shop::beli_soul_life() {
  buy_from(objects::kTxtPriceLife, false, "life", true);
}
void sc_canvas_shop::beli_soul_shuriken() {
  buy_from(objects::kTxtPriceShuriken, false, "shuriken", true);
}
void sc_canvas_shop::beli_soul_sword() {
  buy_from(objects::kTxtPriceSword, false, "sword", true);
}
void sc_canvas_shop::beli_soul_crystal() {
  buy_from(objects::kTxtPriceBarter, false, "crystal", false);
}

void sc_canvas_shop::buy_from(std::string_view price_text, bool crystals, std::string_view word,
                              bool max_stops) {
  const std::string& text = find(price_text)->get<UiText>()->text;
  if (max_stops && text == "MAX") return;
  int price = 0;
  if (!parse_price(text, price)) {
    log_line("price of " + std::string(word) + " is not a number: \"" + text + "\"");
    return;
  }
  const bool bought = crystals ? buy_crystal_proses(price, word) : buy_soul_proses(price, word);
  if (!bought) short_of_money(price_text, crystals);
}

bool sc_canvas_shop::buy_crystal_proses(int crystal_price, std::string_view beliupgrade) {
  PrefsStore& store = world().prefs();
  totalCrystal = store.get_int(keys::kTotalCrystal);
  log_line("crystal need : " + std::to_string(crystal_price) +
           " / stock : " + std::to_string(totalCrystal));
  if (static_cast<std::int64_t>(totalCrystal) < static_cast<std::int64_t>(crystal_price)) {
    log_line("gak dapet crystal kurang");
    scSFX->clip = soFail;
    scSFX->play();
    return false;
  }
  totalCrystal -= crystal_price;
  store.set_int(keys::kTotalCrystal, totalCrystal);
  show(objects::kTxtJmlCrystal, std::to_string(totalCrystal));
  scSFX->clip = soBuy;
  scSFX->play();
  auto raise = [&store](int& field, std::string_view key) {
    field = saturating_add(field, 1);
    store.set_int(key, field);
  };
  if (beliupgrade == "heart") raise(stock_heart, keys::kItemHeart);
  if (beliupgrade == "kick") raise(lvl_kickblast, keys::kUpgradeKickblast);
  if (beliupgrade == "blast") raise(lvl_blastsword, keys::kUpgradeBlastsword);
  if (beliupgrade == "jutsu") raise(lvl_jutsu, keys::kUpgradeJutsuLightning);
  update_info_stock();
  return true;
}

bool sc_canvas_shop::buy_soul_proses(int soul_price, std::string_view beliupgrade) {
  PrefsStore& store = world().prefs();
  log_line("soul need : " + std::to_string(soul_price) + " / stock : " + std::to_string(totalSoul));
  if (static_cast<std::int64_t>(totalSoul) < static_cast<std::int64_t>(soul_price)) {
    log_line("gak dapet soul kurang");
    scSFX->clip = soFail;
    scSFX->play();
    return false;
  }
  totalSoul -= soul_price;
  store.set_int(keys::kTotalSoul, totalSoul);
  show(objects::kTxtJmlSoul, std::to_string(totalSoul));
  scSFX->clip = soBuy;
  scSFX->play();
  auto raise = [&store](int& field, std::string_view key) {
    field = saturating_add(field, 1);
    store.set_int(key, field);
  };
  if (beliupgrade == "potion") raise(stock_potion, keys::kItemPotion);
  if (beliupgrade == "invisible") raise(stock_invisible, keys::kItemInvisible);
  if (beliupgrade == "life") raise(lvl_life, keys::kUpgradeLife);
  if (beliupgrade == "shuriken") raise(lvl_Shuriken, keys::kUpgradeShuriken);
  if (beliupgrade == "sword") raise(lvl_sword, keys::kUpgradeSword);
  if (beliupgrade == "crystal") {
    raise(totalCrystal, keys::kTotalCrystal);
    show(objects::kTxtJmlCrystal, std::to_string(totalCrystal));
  }
  update_info_stock();
  return true;
}
