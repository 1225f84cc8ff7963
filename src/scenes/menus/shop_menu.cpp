#include "scenes/menus/shop_menu.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "assets/art_menus.h"
#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "menus/sc_camera_shop.h"
#include "menus/sc_canvas_shop.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/good_icons.h"
#include "scenes/menus/menu_kit.h"
#include "state/goods.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

std::string n(std::string_view v) {
  return std::string(v);
}

// One good on sale: its card, and the buy button that shows the price it charges.
struct Card {
  std::string_view name, title;
  goods::Id id;
  std::string_view status_text;  // stock or level; empty for the barter
  std::string_view price_text;
  goods::Currency currency;
  std::function<void(sc_canvas_shop&)> buy;
};

void card(World& world, GameObject& canvas, const Card& good, Vec2 at, float width) {
  constexpr float kHeight = 236;
  GameObject& c = decoration(world, n(good.name), &canvas, {{0.5f, 0.5f}, at, {width, kHeight}},
                             art::panel(static_cast<int>(width / 2), static_cast<int>(kHeight / 2)))
                      .object();
  // Long names take a smaller size to stay inside their card.
  const int size = good.title.size() > 12 ? 21 : 26;
  UiText& title =
      text(world, "name", &c, {{0.5f, 1}, {0, -14}, {width - 24, 40}}, n(good.title), size);
  title.color = {1, 0.85f, 0.4f, 1};
  decoration(world, "icon", &c, {{0.5f, 0.5f}, {0, 34}, {72, 72}}, good_icon(good.id));
  if (!good.status_text.empty())
    text(world, n(good.status_text), &c, {{0.5f, 0.5f}, {0, -24}, {width - 20, 34}}, "", 24);
  else
    text(world, "barter", &c, {{0.5f, 0.5f}, {0, -24}, {width - 20, 34}}, "for souls", 22);
  UiButton& buy =
      button(world, "btnBuy", &c, {{0.5f, 0}, {0, 16}, {width - 36, 66}},
             art::plaque_green(static_cast<int>((width - 36) / 3), 22),
             [&world, op = good.buy] { op(*world.find("Canvas")->get<sc_canvas_shop>()); });
  decoration(world, "currency", &buy.object(), {{0, 0.5f}, {18, 0}, {40, 40}},
             good.currency == goods::Currency::crystals ? art::crystal_icon() : art::soul_icon());
  UiText& price = text(world, n(good.price_text), &buy.object(),
                       {{0.5f, 0.5f}, {18, 2}, {width - 110, 60}}, "", 32);
  price.color = {1, 0.97f, 0.85f, 1};  // as the shop's script shows a price on sale
}

Card card_of(const goods::Good& good) {
  return {good.name,
          good.title,
          good.id,
          good.stock_text,
          good.price_text,
          good.currency,
          [&good](sc_canvas_shop& shop) { shop.buy(good); }};
}

Card card_of(const goods::Upgrade& line) {
  return {line.name,
          line.title,
          line.id,
          line.level_text,
          line.price_text,
          line.currency,
          [&line](sc_canvas_shop& shop) { shop.buy(line); }};
}

// A row of cards centred at `y`, each `pitch` apart (closer where more would not fit the
// 1240 px of the layout), `gap` between two cards.
void row(World& world, GameObject& canvas, const std::vector<Card>& cards, float y, float pitch,
         float gap) {
  const float count = static_cast<float>(cards.size());
  pitch = std::min(pitch, 1240 / count);
  for (std::size_t i = 0; i < cards.size(); ++i)
    card(world, canvas, cards[i], {(static_cast<float>(i) - (count - 1) / 2) * pitch, y},
         pitch - gap);
}

}  // namespace

void build_shop_menu(World& world) {
  GameObject& cam = menu_camera(world, {9.2f, -3.6f, 15});
  cam.add<sc_camera_shop>();
  // The shop's camera keeps to 16:9; on a wider screen this one behind it draws the same sky
  // across the whole screen, so that the sides are not bare black.
  const Camera& shop_view = *cam.get<Camera>();
  auto& sky = world.create_object("sky_camera", &cam).add<Camera>();
  sky.half_height = shop_view.half_height;
  sky.background = shop_view.background;
  sky.depth = shop_view.depth - 1;

  GameObject& canvas = kit::canvas(world, "Canvas", 0, true);
  canvas.add<AudioPlayer>();
  auto& shop = canvas.add<sc_canvas_shop>();
  shop.soBuy = sfx::purchase();
  shop.soFail = sfx::denied();
  back_button(world, canvas).is_main = true;
  title(world, canvas, "SHOP");
  UiText& short_of = text(world, n(objects::kTxtNotEnough), &canvas,
                          {{0.5f, 0}, {0, 14}, {600, 40}}, "Not enough souls", 28);
  short_of.color = {1, 0.45f, 0.4f, 1};
  short_of.set_enabled(false);
  counter(world, n(objects::kTxtJmlSoul), &canvas, {{0.5f, 0.5f}, {300, 306}, {190, 48}},
          art::soul_icon());
  counter(world, n(objects::kTxtJmlCrystal), &canvas, {{0.5f, 0.5f}, {500, 306}, {150, 48}},
          art::crystal_icon());

  std::vector<Card> goods_row;
  for (const goods::Good* item : goods::kItems) goods_row.push_back(card_of(*item));
  goods_row.push_back(card_of(goods::kCrystal));
  row(world, canvas, goods_row, 82, 270, 14);
  std::vector<Card> lines_row;
  for (const goods::Upgrade* line : goods::kUpgrades) lines_row.push_back(card_of(*line));
  row(world, canvas, lines_row, -180, 206, 8);
}

}  // namespace kit
