#pragma once
// The shop's goods and upgrade lines, in one table: what each costs and in which currency, how
// far a line goes, what each of its levels does in a run (the very numbers that the hero, its
// attacks and the enemies apply) and the sentence that the hero's screen shows for it.
// Adding a good: its entry here, its `Id` and its place in `kItems` or `kUpgrades`, then its
// picture in scenes/menus/good_icons.cpp (the build stops until it has one).
#include <array>
#include <string>
#include <string_view>

#include "state/keys.h"
#include "state/names.h"

namespace kilat {
class PrefsStore;
}

namespace goods {

enum class Currency { souls, crystals };

/// Every good and line, for what the code of other folders pairs with each (its icon).
enum class Id { heart, potion, bubble, crystal, life, shuriken, sword, kick, blast, jutsu };

/// The highest top level of any line. Levels run from 0 (a store edited by hand) to their top.
inline constexpr int kMaxTop = 9;

/// What one level does in a run. A number that a line does not use stays 0.
struct Effect {
  int hit = 0;          // added to each hit of the line's attack on a bear, a bat or the boss
  float endurance = 0;  // added to the hero's endurance, the divisor of every hit it takes
  float size = 0;       // the shuriken's scale
  bool trail = false;   // the shuriken draws its trail
  float reach = 0;      // added to the slash's x scale
  int speed = 0;        // the level's scroll speed while the hero kicks, units per second
  bool button = false;  // the kick's on-screen button shows
  int charge = 0;       // taken off the charge counter each step; 0: it does not charge at all
};

using Effects = std::array<Effect, kMaxTop + 1>;

/// The effect of every level 0 to kMaxTop, from what level L does.
template <class At>
constexpr Effects each_level(At at) {
  Effects all{};
  for (int level = 0; level <= kMaxTop; ++level) all[static_cast<std::size_t>(level)] = at(level);
  return all;
}

/// A good sold by the piece: each purchase adds one to its key.
struct Good {
  Id id;
  std::string_view key;
  std::string_view name;        // its shop card; "stock_<name>" on the hero's screen
  std::string_view title;       // the card's heading
  std::string_view field;       // the shop's copy of the stock, by its name in the scene dump
  std::string_view stock_text;  // the shop's text of the stock
  std::string_view price_text;  // the shop's text of the price, which is what it charges
  int price;
  Currency currency;
  int first;  // the shop's stock while the key is missing
};

/// An upgrade line: bought a level at a time up to its top, read by the run when it starts.
struct Upgrade {
  Id id;
  std::string_view key;
  std::string_view
      name;  // its shop card; "lvl_<name>", "info_<name>", "bar_<name>" on the hero's screen
  std::string_view title;  // the card's and the hero's screen's heading
  std::string_view field;  // the shop's copy of the level, by its name in the scene dump
  std::string_view level_text, price_text;  // the shop's texts
  int top;
  Currency currency;
  std::array<int, kMaxTop - 1> prices;  // [L - 1]: the step from level L to L + 1
  Effects effects;
  // What a level does, in a few words, told from its effect: the screen says what the run does.
  std::string (*sentence)(const Upgrade& line, int level);
};

std::string life_sentence(const Upgrade& line, int level);
std::string shuriken_sentence(const Upgrade& line, int level);
std::string sword_sentence(const Upgrade& line, int level);
std::string kick_sentence(const Upgrade& line, int level);
std::string blast_sentence(const Upgrade& line, int level);
std::string jutsu_sentence(const Upgrade& line, int level);

// ---------------------------------------------------------------- the items and the barter

inline constexpr Good kHeart{.id = Id::heart,
                             .key = keys::kItemHeart,
                             .name = "heart",
                             .title = "Resurrection Heart",
                             .field = "stock_heart",
                             .stock_text = objects::kTxtStockHeart,
                             .price_text = objects::kTxtPriceHeart,
                             .price = 5,
                             .currency = Currency::crystals,
                             .first = 2};
inline constexpr Good kPotion{.id = Id::potion,
                              .key = keys::kItemPotion,
                              .name = "potion",
                              .title = "Potion",
                              .field = "stock_potion",
                              .stock_text = objects::kTxtShopStockPotion,
                              .price_text = objects::kTxtPricePotion,
                              .price = 50,
                              .currency = Currency::souls,
                              .first = 3};
inline constexpr Good kBubble{.id = Id::bubble,
                              .key = keys::kItemInvisible,
                              .name = "bubble",
                              .title = "Bubble Shield",
                              .field = "stock_invisible",
                              .stock_text = objects::kTxtStockInvisible,
                              .price_text = objects::kTxtPriceInvisible,
                              .price = 70,
                              .currency = Currency::souls,
                              .first = 4};
/// One crystal for souls: it raises the crystals, which the shop holds as its total, not a stock.
inline constexpr Good kCrystal{.id = Id::crystal,
                               .key = keys::kTotalCrystal,
                               .name = "crystal",
                               .title = "1 Crystal",
                               .field = {},
                               .stock_text = {},
                               .price_text = objects::kTxtPriceBarter,
                               .price = 1000,
                               .currency = Currency::souls,
                               .first = 0};

/// The goods counted as stocks, in the shop's order.
inline constexpr std::array<const Good*, 3> kItems = {&kHeart, &kPotion, &kBubble};

// ---------------------------------------------------------------- the upgrade lines

inline constexpr Upgrade kLife{
    .id = Id::life,
    .key = keys::kUpgradeLife,
    .name = "life",
    .title = "Life",
    .field = "lvl_life",
    .level_text = objects::kTxtLvlLife,
    .price_text = objects::kTxtPriceLife,
    .top = 9,
    .currency = Currency::souls,
    .prices = {100, 300, 500, 700, 1000, 1500, 2000, 3000},
    .effects = each_level([](int l) { return Effect{.endurance = static_cast<float>(l) / 6.0f}; }),
    .sentence = life_sentence};
inline constexpr Upgrade kShuriken{
    .id = Id::shuriken,
    .key = keys::kUpgradeShuriken,
    .name = "shuriken",
    .title = "Shuriken",
    .field = "lvl_Shuriken",
    .level_text = objects::kTxtLvlShuriken,
    .price_text = objects::kTxtPriceShuriken,
    .top = 9,
    .currency = Currency::souls,
    .prices = {150, 300, 500, 750, 1000, 1500, 2000, 3200},
    .effects = each_level([](int l) {
      return Effect{.hit = 3 * l, .size = static_cast<float>(l) / 10 + 0.9f, .trail = l >= 5};
    }),
    .sentence = shuriken_sentence};
inline constexpr Upgrade kSword{
    .id = Id::sword,
    .key = keys::kUpgradeSword,
    .name = "sword",
    .title = "Sword",
    .field = "lvl_sword",
    .level_text = objects::kTxtLvlSword,
    .price_text = objects::kTxtPriceSword,
    .top = 9,
    .currency = Currency::souls,
    .prices = {500, 1000, 1500, 2000, 2600, 3200, 3800, 4500},
    .effects = each_level(
        [](int l) { return Effect{.hit = 4 * l, .reach = static_cast<float>(l) * -0.5f}; }),
    .sentence = sword_sentence};
inline constexpr Upgrade kKick{.id = Id::kick,
                               .key = keys::kUpgradeKickblast,
                               .name = "kick",
                               .title = "Kick Blast",
                               .field = "lvl_kickblast",
                               .level_text = objects::kTxtLvlKick,
                               .price_text = objects::kTxtPriceKick,
                               .top = 4,
                               .currency = Currency::crystals,
                               .prices = {30, 50, 70},
                               .effects = each_level([](int l) {
                                 return Effect{.hit = 12 * l, .speed = l + 5, .button = l >= 2};
                               }),
                               .sentence = kick_sentence};
inline constexpr Upgrade kBlast{
    .id = Id::blast,
    .key = keys::kUpgradeBlastsword,
    .name = "blast",
    .title = "Blast Sword",
    .field = "lvl_blastsword",
    .level_text = objects::kTxtLvlBlast,
    .price_text = objects::kTxtPriceBlast,
    .top = 4,
    .currency = Currency::crystals,
    .prices = {30, 50, 70},
    .effects = each_level([](int l) { return Effect{.charge = l >= 2 ? l : 0}; }),
    .sentence = blast_sentence};
inline constexpr Upgrade kJutsu{
    .id = Id::jutsu,
    .key = keys::kUpgradeJutsuLightning,
    .name = "jutsu",
    .title = "Lightning",
    .field = "lvl_jutsu",
    .level_text = objects::kTxtLvlJutsu,
    .price_text = objects::kTxtPriceJutsu,
    .top = 4,
    .currency = Currency::crystals,
    .prices = {50, 100, 150},
    .effects = each_level([](int l) { return Effect{.hit = 15 * l, .charge = l >= 2 ? l : 0}; }),
    .sentence = jutsu_sentence};

/// The lines in the shop's and the hero's screen's order.
inline constexpr std::array<const Upgrade*, 6> kUpgrades = {&kLife, &kShuriken, &kSword,
                                                            &kKick, &kBlast,    &kJutsu};

/// The stored level of a line (`fallback` while its key is missing), kept to 0..top, so that a
/// store edited by hand cannot push a damage, a speed or a text past the table.
int level(const kilat::PrefsStore& store, const Upgrade& line, int fallback = 0);

/// What the stored level of a line does (a missing key reads level 0).
const Effect& effect(const kilat::PrefsStore& store, const Upgrade& line);

/// The price of the step up from `level`, below the top; a level below 1 pays the first step's.
int price(const Upgrade& line, int level);

/// What `level` of the line does (0 to its top).
const Effect& at(const Upgrade& line, int level);

/// The lowest level at which the line's charge works; 0 for a line that has none.
int charges_from(const Upgrade& line);

}  // namespace goods
