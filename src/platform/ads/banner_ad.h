#pragma once
// A banner advertisement handle: a strip at the bottom (or top) centre of the whole output that
// appears once it has been asked to show and its content has loaded.
#include <string_view>

#include "platform/ads/ads.h"

namespace kilat {

class BannerAd : public HouseAd {
 public:
  /// Made by AdsService::create_banner.
  BannerAd(AdsService& service, std::string_view unit, AdSize size, AdPosition position);
  ~BannerAd() override;

  /// Asks for the banner to be on screen; it appears as soon as its content has loaded.
  void show();
  /// Takes it off the screen until the next show().
  void hide();
  /// On screen now: asked to show, loaded and not destroyed.
  [[nodiscard]] bool is_visible() const { return wants_shown_ && is_loaded() && live(); }
  [[nodiscard]] AdSize size() const { return size_; }
  [[nodiscard]] AdPosition position() const { return position_; }
  /// Its strip on an output of that size: x, y top-left, output pixels.
  [[nodiscard]] Rect screen_rect(int output_width, int output_height) const;
  /// Draws the house banner when it is visible.
  void draw(Graphics& graphics);

 private:
  void on_destroy() override { wants_shown_ = false; }

  AdSize size_;
  AdPosition position_;
  bool wants_shown_ = false;
  HouseAdText title_{"Kilat \xE2\x80\x94 Ninja Runner", 19};
  HouseAdText tagline_{"Run. Slash. Strike like lightning.", 11, FontStyle::Regular};
  HouseAdText badge_{"AD", 10};
};

}  // namespace kilat
