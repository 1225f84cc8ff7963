#pragma once
// The main menu's banner, on that scene's "Main Camera" (scene setup: `camera.add<sc_ads_main>()`,
// nothing else to give). It asks for a banner at the bottom centre when it starts; the menu's
// buttons send "destroy_banner" before they leave. Should the scene go by another way, the
// banner goes with this script, so it never shows outside the main menu.
#include <memory>

#include "platform/ads/banner_ad.h"
#include "platform/core/script.h"

class sc_ads_main : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_ads_main::destroy_banner>("destroy_banner"))

  /// The menu banner; the main menu may hide it directly.
  std::shared_ptr<kilat::BannerAd> bannerView;

  void start() override;
  /// Creates the banner and requests its content.
  void RequestBanner();
  /// Hides the banner and destroys it.
  void destroy_banner();
};
