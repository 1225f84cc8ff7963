#include "screens/sc_ads_gameover.h"

using namespace kilat;

void sc_ads_gameover::start() {
  RequestInterstitial();
}

void sc_ads_gameover::frame_step() {
  if (!shown) ShowInterstitial();
}

void sc_ads_gameover::RequestInterstitial() {
  interstitial = world().ads().create_interstitial(ads::interstitial_unit());
  interstitial->load(AdRequest{});
}

void sc_ads_gameover::ShowInterstitial() {
  if (!interstitial->is_loaded()) {
    log_line("Interstitial is not ready yet.");
    return;
  }
  interstitial->show();
  shown = true;
}

void sc_ads_gameover::destroy_interstitial() {
  log_line("Destroy interstitial");
  // A button pressed in the screen's very first frame, before this script started, finds none.
  if (interstitial) interstitial->destroy();
}
