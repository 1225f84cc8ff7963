/*
 * Sells goods and upgrade levels by way of the texts on screen. update_info_stock loads the store
 * into the members and writes the price texts; a buy reads its price back from such a text, and
 * purchase checks the money, stores the new total and count, and refreshes again. The prices must
 * therefore be shown before the first buy, which start sees to. A purchase short of money starts a
 * timed warning that frame_step ends.
 */
#include "menus/sc_canvas_shop.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/animation/tween.h"
#include "platform/audio/audio_player.h"
#include "platform/core/game_object.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

namespace {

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
  // from_chars accepts a leading minus, so it is tested apart; `at != end` refuses text such as
  // "12a", where parsing stops after 12.
  if (text.empty() || text.front() == '-' || error != std::errc{} || at != end ||
      value > std::numeric_limits<int>::max())
    return false;
  price = static_cast<int>(value);
  return true;
}

}  // namespace

// One index runs over two arrays: those below kItems pick a stock, the rest a level, so index
// kItems itself is levels[0].
template <std::size_t I>
FieldValue sc_canvas_shop::held(const Script& shop) {
  const auto& s = static_cast<const sc_canvas_shop&>(shop);
  if constexpr (I < kItems) {
    return static_cast<std::int64_t>(s.stocks[I]);
  } else {
    return static_cast<std::int64_t>(s.levels[I - kItems]);
  }
}

template <std::size_t... I>
std::array<FieldEntry, 2 + sizeof...(I)> sc_canvas_shop::held_fields(std::index_sequence<I...>) {
  return {{KILAT_FIELD(sc_canvas_shop, totalSoul), KILAT_FIELD(sc_canvas_shop, totalCrystal),
           FieldEntry{I < kItems ? goods::kItems[I]->field : goods::kUpgrades[I - kItems]->field,
                      &held<I>}...}};
}

const FieldTable& sc_canvas_shop::fields() const {
  // Built on the first call and shared by all shops; the stock and level readers take the shop as
  // an argument, so they are tied to no instance.
  static const auto kFields = held_fields(std::make_index_sequence<kItems + kLines>{});
  static const FieldTable kTable{kFields};
  return kTable;
}

void sc_canvas_shop::start() {
  scSFX = object().get<AudioPlayer>();
  scSFX->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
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
  // A warning still running is ended first, or its price would stay red once `shaken_price` names
  // another.
  if (!shaken_price.empty()) end_short_of_money();
  // Only a view is kept, so the name's characters must outlive the warning; buy passes names from
  // the goods table.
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
  // A missing total keeps the member's value and, unlike the stocks and levels below, is not
  // written back.
  if (store.has_key(keys::kTotalSoul)) totalSoul = store.get_int(keys::kTotalSoul);
  show(objects::kTxtJmlSoul, std::to_string(totalSoul));
  if (store.has_key(keys::kTotalCrystal)) totalCrystal = store.get_int(keys::kTotalCrystal);
  show(objects::kTxtJmlCrystal, std::to_string(totalCrystal));

  for (std::size_t i = 0; i < kItems; ++i) {
    const goods::Good& item = *goods::kItems[i];
    int& stock = stocks[i];
    // A stored stock wins; without one the table's first value stays and is stored below, so the
    // key exists after the first refresh.
    if (store.has_key(item.key)) stock = store.get_int(item.key);
    show(item.stock_text, "(Stock : " + std::to_string(stock) + ")");
    show(item.price_text, std::to_string(item.price));
    store.set_int(item.key, stock);
  }
  show(goods::kCrystal.price_text, std::to_string(goods::kCrystal.price));

  for (std::size_t i = 0; i < kLines; ++i) {
    const goods::Upgrade& line = *goods::kUpgrades[i];
    int& level = levels[i];
    if (store.has_key(line.key)) level = store.get_int(line.key);
    show_spent(line.price_text, level >= line.top);
    // With a top of 5, level 4 still shows its next price and level 5 turns to MAX, the word
    // buy_from stops at.
    if (level < line.top) {
      show(line.level_text, "Lv." + std::to_string(level));
      show(line.price_text, std::to_string(goods::price(line, level)));
    } else {
      show(line.level_text, "MAX");
      show(line.price_text, "MAX");
    }
    store.set_int(line.key, level);
  }
}

// ---------------------------------------------------------------- buying

void sc_canvas_shop::buy(const goods::Good& good) {
  // The search compares addresses, so `good` must be the table's own object: a copy would be taken
  // for the barter.
  const auto* at = std::find(goods::kItems.begin(), goods::kItems.end(), &good);
  // The barter, the one good without a stock, raises the crystals.
  int& held = at == goods::kItems.end()
                  ? totalCrystal
                  : stocks[static_cast<std::size_t>(at - goods::kItems.begin())];
  buy_from(good.price_text, good.currency, good.name, false, held, good.key);
}

void sc_canvas_shop::buy(const goods::Upgrade& line) {
  // Here a line outside the table has no fallback: the index would run past `levels`, so pass only
  // the table's own objects.
  const auto* at = std::find(goods::kUpgrades.begin(), goods::kUpgrades.end(), &line);
  buy_from(line.price_text, line.currency, line.name, true,
           levels[static_cast<std::size_t>(at - goods::kUpgrades.begin())], line.key);
}

void sc_canvas_shop::buy_from(std::string_view price_text, goods::Currency currency,
                              std::string_view name, bool max_stops, int& held,
                              std::string_view key) {
  // A reference to the widget's own string, which a purchase rewrites in its refresh; the price is
  // parsed out before that.
  const std::string& text = find(price_text)->get<UiText>()->text;
  // Tested before parsing, which would log MAX as a bad price.
  if (max_stops && text == "MAX") return;
  int price = 0;
  if (!parse_price(text, price)) {
    log_line("price of " + std::string(name) + " is not a number: \"" + text + "\"");
    return;
  }
  if (!purchase(price, currency, held, key))
    short_of_money(price_text, currency == goods::Currency::crystals);
}

bool sc_canvas_shop::purchase(int price, goods::Currency currency, int& held,
                              std::string_view key) {
  PrefsStore& store = world().prefs();
  const bool crystals = currency == goods::Currency::crystals;
  // Crystals are counted afresh from the store; souls as the last refresh showed them.
  if (crystals) totalCrystal = store.get_int(keys::kTotalCrystal);
  int& total = crystals ? totalCrystal : totalSoul;
  const std::string_view unit = crystals ? "crystal" : "soul";
  log_line(std::string(unit) + " need : " + std::to_string(price) +
           " / stock : " + std::to_string(total));
  // Exact money is enough: 100 souls buy at 100 and leave 0, so the subtraction below never takes
  // the total under zero.
  if (static_cast<std::int64_t>(total) < static_cast<std::int64_t>(price)) {
    log_line("gak dapet " + std::string(unit) + " kurang");
    scSFX->clip = soFail;
    scSFX->play();
    return false;
  }
  total -= price;
  store.set_int(crystals ? keys::kTotalCrystal : keys::kTotalSoul, total);
  show(crystals ? objects::kTxtJmlCrystal : objects::kTxtJmlSoul, std::to_string(total));
  scSFX->clip = soBuy;
  scSFX->play();
  held = saturating_add(held, 1);
  store.set_int(key, held);
  // Comes after the store write, since the refresh reloads stocks and levels: a level raised from
  // 2 to 3 only in memory would fall back to 2.
  update_info_stock();
  return true;
}
