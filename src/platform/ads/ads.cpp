/*
 * Simulates ad loads and puts the ads on screen. load() starts a load, AdsService::advance() ages
 * it, and after kLoadSeconds the ad counts as loaded. The service keeps plain pointers to the ads
 * and does not own them; whoever holds the shared_ptr does. Show order numbers decide which
 * interstitial lies on top, and that one alone answers keys and presses.
 */
#include "platform/ads/ads.h"

#include <algorithm>

#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/core/world.h"
#include "platform/os/log.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"

namespace kilat {

Vec2 ad_size(AdSize) {
  return {320, 50};
}  // the standard banner is the only size

namespace ads {
std::string_view banner_unit() {
  return KILAT_BANNER_UNIT;
}
std::string_view interstitial_unit() {
  return KILAT_INTERSTITIAL_UNIT;
}
}  // namespace ads

// ---------------------------------------------------------------- HouseAd

HouseAd::HouseAd(AdsService& service, std::string_view unit, std::string_view kind)
    : service_(&service), unit_(unit), kind_(kind) {}

void HouseAd::load(const AdRequest&) {
  if (!live() || loading_ || loaded_) return;
  loading_ = true;
  load_elapsed_ = 0;
  log("loading");
}

void HouseAd::destroy() {
  if (destroyed_) return;
  // Runs while destroyed_ is still false, so the derived class finds the handle in its last live
  // state; the check above keeps it to one call.
  on_destroy();
  if (service_ != nullptr) log("destroyed");
  destroyed_ = true;
  loading_ = false;
  loaded_ = false;
}

void HouseAd::advance(double real_seconds) {
  if (!loading_) return;
  // Frame times can add up to 0.7999995 instead of 0.8, which the margin below still accepts.
  load_elapsed_ += real_seconds;
  // A margin for the float frame times that add up to the load time.
  if (load_elapsed_ + 1e-6 < AdsService::kLoadSeconds) return;
  loading_ = false;
  loaded_ = true;
  log("loaded (house advertisement)");
}

void HouseAd::log(std::string_view what) const {
  log_line("ads: " + kind_ + " \"" + unit_ + "\" " + std::string(what));
}

// ---------------------------------------------------------------- drawing helpers

void HouseAdText::draw_centered(Graphics& graphics, Rect box, float scale, Color color) {
  // The size is cut to whole pixels: reference size 19 at scale 0.5 gives 9. The lower bound of 1
  // keeps a tiny output from asking for size 0.
  const int pixels = std::max(1, static_cast<int>(static_cast<float>(reference_size_) * scale));
  // Without an image the text is rendered again even at the same size, so a render that gave
  // nothing is retried at the next draw.
  if (pixels != pixel_size_ || !image_) {
    pixel_size_ = pixels;
    image_ = render_text(text_, pixels, style_);
  }
  if (!image_) return;
  const auto w = static_cast<float>(image_->width()), h = static_cast<float>(image_->height());
  // Text larger than the box sticks out equally on both sides: 30 pixels in a box of 24 start 3
  // pixels left of it.
  const Rect at{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  graphics.draw_image(*image_, {0, 0, w, h}, quad_of(at), color);
}

void draw_frame(Graphics& graphics, Rect box, float thickness, Color color) {
  const float t = thickness;
  graphics.fill(quad_of({box.x, box.y, box.w, t}), color);
  graphics.fill(quad_of({box.x, box.y + box.h - t, box.w, t}), color);
  // The sides leave out the corners, which the top and bottom bars already cover, so a translucent
  // colour is not laid twice. A box 50 high with a border of 2 gets sides of 46.
  graphics.fill(quad_of({box.x, box.y + t, t, box.h - 2 * t}), color);
  graphics.fill(quad_of({box.x + box.w - t, box.y + t, t, box.h - 2 * t}), color);
}

// ---------------------------------------------------------------- AdsService

AdsService::AdsService(World& world) : world_(world) {}

AdsService::~AdsService() {
  // Handles kept past the world do nothing from now on.
  for (BannerAd* banner : banners_) banner->service_ = nullptr;
  for (InterstitialAd* interstitial : interstitials_) interstitial->service_ = nullptr;
}

std::shared_ptr<BannerAd> AdsService::create_banner(std::string_view unit, AdSize size,
                                                    AdPosition position) {
  // The constructor registers the banner, so it must not be added here again.
  return std::make_shared<BannerAd>(*this, unit, size, position);
}

std::shared_ptr<InterstitialAd> AdsService::create_interstitial(std::string_view unit) {
  return std::make_shared<InterstitialAd>(*this, unit);
}

void AdsService::remove(BannerAd& banner) {
  // Called from the banner's destructor; a pointer left in the list would be used by the next
  // advance() or draw(). Removing an absent banner does nothing.
  std::erase(banners_, &banner);
}

void AdsService::remove(InterstitialAd& interstitial) {
  std::erase(interstitials_, &interstitial);
}

void AdsService::advance(float real_seconds) {
  for (BannerAd* banner : banners_) banner->advance(real_seconds);
  for (InterstitialAd* interstitial : interstitials_) interstitial->advance(real_seconds);
  const Input& input = world_.input();
  if (input.key_pressed(Key::Return) || input.key_pressed(Key::Space))
    if (InterstitialAd* top = topmost()) top->close();
}

void AdsService::draw(Graphics& graphics) {
  for (BannerAd* banner : banners_) banner->draw(graphics);
  // Sorted in place, so that drawing allocates nothing; cards not on screen draw nothing.
  std::sort(interstitials_.begin(), interstitials_.end(),
            [](const InterstitialAd* a, const InterstitialAd* b) {
              // Ascending order draws the latest card last and so on top, the same card that
              // topmost() picks.
              return a->show_order() < b->show_order();
            });
  for (InterstitialAd* interstitial : interstitials_) interstitial->draw(graphics);
}

InterstitialAd* AdsService::topmost() const {
  // The whole list is searched because draw() is what sorts it; a card added or shown since then
  // may stand anywhere.
  InterstitialAd* top = nullptr;
  for (InterstitialAd* interstitial : interstitials_)
    if (interstitial->is_showing() &&
        (top == nullptr || interstitial->show_order() > top->show_order()))
      top = interstitial;
  return top;
}

bool AdsService::covers_screen() const {
  return topmost() != nullptr;
}

void AdsService::press(Vec2 position, int width, int height) {
  InterstitialAd* top = topmost();
  if (top != nullptr && close_control_rect(width, height).contains(position)) top->close();
}

Rect AdsService::close_control_rect(int width, int height) {
  const float k = Canvas::scale_for(width, height);
  // The 88 is the control's width of 72 plus a margin of 16. At scale 1 on an output 1280 wide it
  // spans x 1192 to 1264.
  return {static_cast<float>(width) - 88 * k, 16 * k, 72 * k, 72 * k};
}

}  // namespace kilat
