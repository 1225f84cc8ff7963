#include "scenes/menus/shop_menu.h"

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
#include "scenes/menus/menu_kit.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

std::string n(std::string_view v) {
  return std::string(v);
}

// One good on sale: its card, and the buy button that shows the price it charges.
struct Good {
  const char* card;
  const char* title;
  Sprite icon;
  std::string_view status_text;  // stock or level; empty for the crystal
  std::string_view price_text;
  bool crystals;
  void (sc_canvas_shop::*buy)();
};

void card(World& world, GameObject& canvas, const Good& good, Vec2 at, float width) {
  constexpr float kHeight = 236;
  GameObject& c = decoration(world, good.card, &canvas, {{0.5f, 0.5f}, at, {width, kHeight}},
                             art::panel(static_cast<int>(width / 2), static_cast<int>(kHeight / 2)))
                      .object();
  // Long names take a smaller size to stay inside their card.
  const int size = std::string_view(good.title).size() > 12 ? 21 : 26;
  UiText& title =
      text(world, "name", &c, {{0.5f, 1}, {0, -14}, {width - 24, 40}}, good.title, size);
  title.color = {1, 0.85f, 0.4f, 1};
  decoration(world, "icon", &c, {{0.5f, 0.5f}, {0, 34}, {72, 72}}, good.icon);
  if (!good.status_text.empty())
    text(world, n(good.status_text), &c, {{0.5f, 0.5f}, {0, -24}, {width - 20, 34}}, "", 24);
  else
    text(world, "barter", &c, {{0.5f, 0.5f}, {0, -24}, {width - 20, 34}}, "for souls", 22);
  UiButton& buy =
      button(world, "btnBuy", &c, {{0.5f, 0}, {0, 16}, {width - 36, 66}},
             art::plaque_green(static_cast<int>((width - 36) / 3), 22),
             [&world, op = good.buy] { (world.find("Canvas")->get<sc_canvas_shop>()->*op)(); });
  decoration(world, "currency", &buy.object(), {{0, 0.5f}, {18, 0}, {40, 40}},
             good.crystals ? art::crystal_icon() : art::soul_icon());
  UiText& price = text(world, n(good.price_text), &buy.object(),
                       {{0.5f, 0.5f}, {18, 2}, {width - 110, 60}}, "", 32);
  price.color = {1, 0.97f, 0.85f, 1};  // as the shop's script shows a price on sale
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

  using S = sc_canvas_shop;
  const Good items[] = {
      {"heart", "Resurrection Heart", art::heart_icon(), objects::kTxtStockHeart,
       objects::kTxtPriceHeart, true, &S::beli_crystal_heart},
      {"potion", "Potion", art::potion_icon(), objects::kTxtShopStockPotion,
       objects::kTxtPricePotion, false, &S::beli_soul_potion},
      {"bubble", "Bubble Shield", art::bubble_icon(), objects::kTxtStockInvisible,
       objects::kTxtPriceInvisible, false, &S::beli_soul_invisible},
      {"crystal",
       "1 Crystal",
       art::crystal_icon(),
       {},
       objects::kTxtPriceBarter,
       false,
       &S::beli_soul_crystal},
  };
  for (int i = 0; i < 4; ++i)
    card(world, canvas, items[i], {(static_cast<float>(i) - 1.5f) * 270, 82}, 256);

  const Good upgrades[] = {
      {"life", "Life", art::heart_icon(), objects::kTxtLvlLife, objects::kTxtPriceLife, false,
       &S::beli_soul_life},
      {"shuriken", "Shuriken", art::icon_shuriken(), objects::kTxtLvlShuriken,
       objects::kTxtPriceShuriken, false, &S::beli_soul_shuriken},
      {"sword", "Sword", art::icon_sword(), objects::kTxtLvlSword, objects::kTxtPriceSword, false,
       &S::beli_soul_sword},
      {"kick", "Kick Blast", art::icon_kick(), objects::kTxtLvlKick, objects::kTxtPriceKick, true,
       &S::beli_crystal_kick},
      {"blast", "Blast Sword", art::icon_blast(), objects::kTxtLvlBlast, objects::kTxtPriceBlast,
       true, &S::beli_crystal_blast},
      {"jutsu", "Lightning", art::icon_bolt(), objects::kTxtLvlJutsu, objects::kTxtPriceJutsu, true,
       &S::beli_crystal_jutsu},
  };
  for (int i = 0; i < 6; ++i)
    card(world, canvas, upgrades[i], {(static_cast<float>(i) - 2.5f) * 206, -180}, 198);
}

}  // namespace kit
