#pragma once
// The shop on its interface: souls and crystals buy Resurrection Hearts, potions, bubbles, one
// crystal for 1000 souls, and the levels of six upgrade lines. Every price is read back from the
// text that the player sees; every change goes to the store at once, then the display refreshes.
// A purchase short of money shakes its price, turns it red and says so under the title for a
// moment; a line at its top level shows a spent button.
#include <array>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
}

class sc_canvas_shop : public kilat::Script {
 public:
  kilat::ClipPtr soBuy;
  kilat::ClipPtr soFail;

  // The shop's copies of the store, as its texts show them.
  KILAT_FIELDS(KILAT_FIELD(sc_canvas_shop, totalSoul), KILAT_FIELD(sc_canvas_shop, totalCrystal),
               KILAT_FIELD(sc_canvas_shop, stock_heart), KILAT_FIELD(sc_canvas_shop, stock_potion),
               KILAT_FIELD(sc_canvas_shop, stock_invisible), KILAT_FIELD(sc_canvas_shop, lvl_life),
               KILAT_FIELD(sc_canvas_shop, lvl_Shuriken), KILAT_FIELD(sc_canvas_shop, lvl_sword),
               KILAT_FIELD(sc_canvas_shop, lvl_kickblast),
               KILAT_FIELD(sc_canvas_shop, lvl_blastsword), KILAT_FIELD(sc_canvas_shop, lvl_jutsu))

  void start() override;
  void frame_step() override;

  void beli_crystal_heart();
  void beli_crystal_kick();
  void beli_crystal_blast();
  void beli_crystal_jutsu();
  void beli_soul_potion();
  void beli_soul_invisible();
  void beli_soul_life();
  void beli_soul_shuriken();
  void beli_soul_sword();
  void beli_soul_crystal();

 private:
  void update_info_stock();
  // False when the money is short.
  bool buy_crystal_proses(int crystal_price, std::string_view beliupgrade);
  bool buy_soul_proses(int soul_price, std::string_view beliupgrade);
  void short_of_money(std::string_view price_text, bool crystals);
  void end_short_of_money();
  void show_spent(std::string_view price_text, bool spent);
  // Reads a price widget and buys with it; "MAX" buys nothing where `max_stops` is set.
  void buy_from(std::string_view price_text, bool crystals, std::string_view word, bool max_stops);
  void show(std::string_view text_name, const std::string& value);

  int totalSoul = 0;
  int totalCrystal = 0;
  int stock_heart = 2;
  int stock_potion = 3;
  int stock_invisible = 4;
  int lvl_life = 1;
  int lvl_Shuriken = 1;
  int lvl_sword = 1;
  int lvl_kickblast = 1;
  int lvl_blastsword = 1;
  int lvl_jutsu = 1;
  int harga_heart = 5;
  int harga_potion = 50;
  int harga_invisible = 70;
  int harga_barterCrystal = 1000;
  std::array<int, 10> arPriceLife{};
  std::array<int, 10> arPriceShuriken{};
  std::array<int, 10> arPriceSword{};
  std::array<int, 4> arKickBlast{};
  std::array<int, 4> arBlastSword{};
  std::array<int, 4> arJutsu{};
  kilat::AudioPlayer* scSFX = nullptr;
  std::string_view shaken_price;  // the price shown red, while `short_left` runs
  float short_left = 0;           // seconds
};
