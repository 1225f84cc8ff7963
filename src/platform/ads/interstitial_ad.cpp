/*
 * Keeps one full-screen house advertisement registered with its AdsService from construction to
 * destruction, and moves it between hidden and shown. Showing needs a loaded card and spends it,
 * closing only hides it, and drawing reads that state without changing it.
 */
#include "platform/ads/interstitial_ad.h"

#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"

namespace kilat {

InterstitialAd::InterstitialAd(AdsService& service, std::string_view unit)
    : HouseAd(service, unit, "interstitial") {
  service.add(*this);
}

InterstitialAd::~InterstitialAd() {
  // service() can be null by now, and then there is no list to leave.
  if (service() != nullptr) service()->remove(*this);
}

void InterstitialAd::show() {
  if (!live()) return;
  if (!is_loaded()) {
    log("is not loaded; nothing shown");
    return;
  }
  consume();
  showing_ = true;
  // A fresh number on each showing puts a card shown again above those shown before it.
  show_order_ = service()->next_show_order();
  log("shown");
}

void InterstitialAd::close() {
  if (!is_showing()) return;
  showing_ = false;
  log("closed");
}

void InterstitialAd::draw(Graphics& graphics) {
  if (!is_showing()) return;
  const auto w = static_cast<float>(graphics.width()), h = static_cast<float>(graphics.height());
  const float k = Canvas::scale_for(graphics.width(), graphics.height());
  const Color gold{0.95f, 0.75f, 0.2f, 1};
  graphics.fill(quad_of({0, 0, w, h}), {0, 0, 0, 0.85f});
  // Centred: with k = 1 on a 1920 by 1080 target the card starts at (580, 330).
  const Rect card{(w - 760 * k) / 2, (h - 420 * k) / 2, 760 * k, 420 * k};
  graphics.fill(quad_of(card), {0.1f, 0.08f, 0.24f, 1});
  draw_frame(graphics, card, 4 * k, gold);
  title_.draw_centered(graphics, {card.x, card.y + 70 * k, card.w, 90 * k}, k, gold);
  tagline_.draw_centered(graphics, {card.x, card.y + 190 * k, card.w, 50 * k}, k, {1, 1, 1, 1});
  footer_.draw_centered(graphics, {card.x, card.y + card.h - 50 * k, card.w, 30 * k}, k,
                        {0.6f, 0.6f, 0.75f, 1});
  const Rect close_box = AdsService::close_control_rect(graphics.width(), graphics.height());
  graphics.fill(quad_of(close_box), {0.8f, 0.18f, 0.2f, 1});
  draw_frame(graphics, close_box, 3 * k, {1, 1, 1, 1});
  close_.draw_centered(graphics, close_box, k, {1, 1, 1, 1});
}

}  // namespace kilat
