/*
 * Keeps a banner registered with its service while it lives and draws it as a strip. show() and
 * hide() only record a wish; draw() checks at each call whether that wish, a finished load and a
 * live handle come together. Sizes are reference pixels multiplied by the canvas scale, so the
 * strip and its texts grow together.
 */
#include "platform/ads/banner_ad.h"

#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"

namespace kilat {

BannerAd::BannerAd(AdsService& service, std::string_view unit, AdSize size, AdPosition position)
    : HouseAd(service, unit, "banner"), size_(size), position_(position) {
  service.add(*this);
}

BannerAd::~BannerAd() {
  // The service is null if it was destroyed first, and then there is no list to leave.
  if (service() != nullptr) service()->remove(*this);
}

void BannerAd::show() {
  if (live()) wants_shown_ = true;
}

void BannerAd::hide() {
  if (live()) wants_shown_ = false;
}

Rect BannerAd::screen_rect(int output_width, int output_height) const {
  const float k = Canvas::scale_for(output_width, output_height);
  // At scale 1 on an output of 1280 by 720, the bottom strip lies at x 480, y 670.
  const Vec2 size = ad_size(size_) * k;
  const float x = (static_cast<float>(output_width) - size.x) / 2;
  const float y =
      position_ == AdPosition::TopCenter ? 0 : static_cast<float>(output_height) - size.y;
  return {x, y, size.x, size.y};
}

void BannerAd::draw(Graphics& graphics) {
  if (!is_visible()) return;
  const float k = Canvas::scale_for(graphics.width(), graphics.height());
  const Rect strip = screen_rect(graphics.width(), graphics.height());
  graphics.fill(quad_of(strip), {0.08f, 0.06f, 0.2f, 0.96f});
  draw_frame(graphics, strip, 2 * k, {0.95f, 0.75f, 0.2f, 1});
  const Rect badge{strip.x + 6 * k, strip.y + 6 * k, 24 * k, 14 * k};
  graphics.fill(quad_of(badge), {0.95f, 0.75f, 0.2f, 1});
  badge_.draw_centered(graphics, badge, k, {0.08f, 0.06f, 0.2f, 1});
  title_.draw_centered(graphics, {strip.x, strip.y + 4 * k, strip.w, 26 * k}, k, {1, 1, 1, 1});
  tagline_.draw_centered(graphics, {strip.x, strip.y + 29 * k, strip.w, 16 * k}, k,
                         {0.7f, 0.85f, 1, 1});
}

}  // namespace kilat
