#pragma once
// An interstitial advertisement handle: a full-screen card with a close control ("X", top right)
// that takes every press while it is shown, until the close control is pressed.
#include <cstdint>
#include <string_view>

#include "platform/ads/ads.h"

namespace kilat {

class InterstitialAd : public HouseAd {
 public:
  /// Made by AdsService::create_interstitial.
  InterstitialAd(AdsService& service, std::string_view unit);
  ~InterstitialAd() override;

  /// Puts the loaded card on the screen and uses up its content (is_loaded turns false; a new
  /// load is needed for another showing). Does nothing, with a log line, when not loaded.
  void show();
  /// Takes the card off the screen; its close control does this.
  void close();
  /// On screen now.
  [[nodiscard]] bool is_showing() const { return showing_ && live(); }
  /// Later shown cards lie on top of earlier ones.
  [[nodiscard]] std::uint64_t show_order() const { return show_order_; }
  /// Draws the card when it is showing.
  void draw(Graphics& graphics);

 private:
  void on_destroy() override { showing_ = false; }

  bool showing_ = false;
  std::uint64_t show_order_ = 0;
  HouseAdText title_{"Kilat \xE2\x80\x94 Ninja Runner", 60};
  HouseAdText tagline_{"Run, slash and call down the lightning.", 28, FontStyle::Regular};
  HouseAdText footer_{"House advertisement", 16, FontStyle::Regular};
  HouseAdText close_{"X", 36};
};

}  // namespace kilat
