#include "screens/sc_ads_main.h"

using namespace kilat;

void sc_ads_main::start() {
  RequestBanner();
  bannerView->show();  // it appears once its content has arrived
}

void sc_ads_main::RequestBanner() {
  bannerView =
      world().ads().create_banner(ads::banner_unit(), AdSize::Banner, AdPosition::BottomCenter);
  bannerView->load(AdRequest{});
}

void sc_ads_main::destroy_banner() {
  log_line("Destroy Banner");
  // A button pressed in the menu's very first frame, before this script started, finds no banner.
  if (!bannerView) return;
  bannerView->hide();
  bannerView->destroy();
}
