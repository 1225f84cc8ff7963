#pragma once
// The shop on its interface: the goods' table (state/goods.h) says what it sells, at which price
// and in which currency. Every price is read back from the text that the player sees; every
// change goes to the store at once, then the display refreshes. A purchase short of money shakes
// its price, turns it red and says so under the title for a moment; a line at its top level
// shows a spent button.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"
#include "state/goods.h"

namespace kilat {
class AudioPlayer;
}

class sc_canvas_shop : public kilat::Script {
 public:
  kilat::ClipPtr soBuy;
  kilat::ClipPtr soFail;

  // The shop's copies of the store, as its texts show them: the totals, then each good's stock
  // and each line's level under the table's names.
  const kilat::FieldTable& fields() const override;

  void start() override;
  void frame_step() override;

  /// One more of a good (the barter: one more crystal), at the price its text shows.
  void buy(const goods::Good& good);
  /// The next level of a line, at the price its text shows; nothing at "MAX".
  void buy(const goods::Upgrade& line);

 private:
  void update_info_stock();
  // Pays and raises `held` and its key by one; false when the money is short.
  bool purchase(int price, goods::Currency currency, int& held, std::string_view key);
  void short_of_money(std::string_view price_text, bool crystals);
  void end_short_of_money();
  void show_spent(std::string_view price_text, bool spent);
  // Reads a price widget and buys with it; "MAX" buys nothing where `max_stops` is set.
  void buy_from(std::string_view price_text, goods::Currency currency, std::string_view name,
                bool max_stops, int& held, std::string_view key);
  void show(std::string_view text_name, const std::string& value);

  static constexpr std::size_t kItems = goods::kItems.size();
  static constexpr std::size_t kLines = goods::kUpgrades.size();
  template <std::size_t I>
  static kilat::FieldValue held(const kilat::Script& shop);
  template <std::size_t... I>
  static std::array<kilat::FieldEntry, 2 + sizeof...(I)> held_fields(std::index_sequence<I...>);

  int totalSoul = 0;
  int totalCrystal = 0;
  std::array<int, kItems> stocks = first_stocks();  // in the order of goods::kItems
  std::array<int, kLines> levels = first_levels();  // in the order of goods::kUpgrades
  kilat::AudioPlayer* scSFX = nullptr;
  std::string_view shaken_price;  // the price shown red, while `short_left` runs
  float short_left = 0;           // seconds

  static constexpr std::array<int, kItems> first_stocks() {
    std::array<int, kItems> first{};
    for (std::size_t i = 0; i < kItems; ++i) first[i] = goods::kItems[i]->first;
    return first;
  }
  static constexpr std::array<int, kLines> first_levels() {
    std::array<int, kLines> first{};
    first.fill(1);
    return first;
  }
};
