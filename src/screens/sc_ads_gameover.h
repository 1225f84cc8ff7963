#pragma once
// The game-over screen's interstitial, on that scene's "Main Camera": requested when the script
// starts and shown on the first frame after it has loaded, once per visit. The screen's buttons
// send "destroy_interstitial" before they leave; the screen never waits for the advertisement.
#include <memory>

#include "platform/ads/interstitial_ad.h"
#include "platform/core/script.h"

class sc_ads_gameover : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_ads_gameover::destroy_interstitial>("destroy_interstitial"))
  KILAT_FIELDS(KILAT_FIELD(sc_ads_gameover, shown))

  std::shared_ptr<kilat::InterstitialAd> interstitial;
  bool shown = false;

  void start() override;
  void frame_step() override;
  /// Creates the interstitial and requests its content.
  void RequestInterstitial();
  /// Shows it if it has loaded.
  void ShowInterstitial();
  /// Destroys it, shown or not.
  void destroy_interstitial();
};
