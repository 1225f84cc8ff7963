/*
 * Builds the hero screen as one canvas with three panels: the hero with the item stocks, the
 * upgrade lines and the statistics. The first two follow the goods tables in length and order,
 * while the statistics are a fixed list. Widgets that hold a value start at zero or empty and have
 * names of their own, unlike the plain labels and icons. sc_equipment_info sits on the canvas
 * above them all.
 */
#include "scenes/menus/equipment_menu.h"
#include "scenes/menus/controls_menu.h"

#include <algorithm>

#include "assets/art_hero.h"
#include "assets/art_menus.h"
#include "assets/art_ui.h"
#include "menus/sc_equipment_info.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/good_icons.h"
#include "scenes/menus/menu_kit.h"
#include "state/goods.h"

using namespace kilat;

namespace kit {
namespace {

UiText& left_text(World& world, std::string name, GameObject* parent, const Place& place,
                  std::string content, int size) {
  UiText& t = text(world, std::move(name), parent, place, std::move(content), size);
  t.align = TextAlign::Left;
  return t;
}

void hero_panel(World& world, GameObject& canvas) {
  GameObject& panel = decoration(world, "hero_panel", &canvas,
                                 {{0.5f, 0.5f}, {-440, -45}, {360, 530}}, art::panel(90, 132))
                          .object();
  UiImage& hero = decoration(world, "hero", &panel, {{0.5f, 1}, {0, -30}, {256, 256}},
                             art::hero_idle().frames.front());
  hero.preserve_aspect = true;
  text(world, "items", &panel, {{0.5f, 0}, {0, 196}, {300, 36}}, "Items", 28).color = {1, 0.85f,
                                                                                       0.4f, 1};
  // The stocks in a row, closer where more would not fit the panel.
  const float count = static_cast<float>(goods::kItems.size());
  // Three items keep the full 108; four get 340 / 4 = 85, still wider than the 72-unit icons.
  const float pitch = std::min(108.0f, 340 / count);
  for (std::size_t i = 0; i < goods::kItems.size(); ++i) {
    const goods::Good& item = *goods::kItems[i];
    // Centres the row on the panel: three items lie at -108, 0 and 108, four at -127.5, -42.5,
    // 42.5 and 127.5.
    const float x = (static_cast<float>(i) - (count - 1) / 2) * pitch;
    decoration(world, "item_icon", &panel, {{0.5f, 0}, {x, 128}, {72, 72}}, good_icon(item.id));
    // item.name tells the counters apart, where the icons all share one name; renaming a good
    // renames its widget.
    text(world, "stock_" + std::string(item.name), &panel, {{0.5f, 0}, {x, 66}, {104, 36}}, "x 0",
         28);
  }
}

void upgrades_panel(World& world, GameObject& canvas) {
  GameObject& panel = decoration(world, "upgrades_panel", &canvas,
                                 {{0.5f, 0.5f}, {200, 40}, {820, 360}}, art::panel(205, 90))
                          .object();
  // The lines one under another, closer where more would not fit the panel.
  const float pitch = std::min(55.0f, 330 / static_cast<float>(goods::kUpgrades.size()));
  for (std::size_t i = 0; i < goods::kUpgrades.size(); ++i) {
    const goods::Upgrade& line = *goods::kUpgrades[i];
    const std::string name(line.name);
    const float y = -20 - static_cast<float>(i) * pitch;
    decoration(world, "icon", &panel, {{0, 1}, {24, y + 4}, {48, 48}}, good_icon(line.id));
    left_text(world, "title", &panel, {{0, 1}, {84, y}, {170, 30}}, std::string(line.title), 24)
        .color = {1, 0.85f, 0.4f, 1};
    left_text(world, "lvl_" + name, &panel, {{0, 1}, {84, y - 26}, {170, 26}}, "", 20);
    decoration(world, "slot", &panel, {{0, 1}, {256, y - 12}, {160, 16}}, art::progress_slot());
    // The bar is 8 smaller each way than its slot and starts 4 further right and down, which
    // leaves a rim of 4 around it.
    UiImage& bar = decoration(world, "bar_" + name, &panel, {{0, 1}, {260, y - 16}, {152, 8}},
                              art::progress_fill());
    bar.fill_method = FillMethod::Horizontal;
    bar.fill_origin = FillOrigin::Left;
    left_text(world, "info_" + name, &panel, {{0, 1}, {432, y - 6}, {376, 40}}, "", 18);
  }
}

void stats_panel(World& world, GameObject& canvas) {
  GameObject& panel = decoration(world, "stats_panel", &canvas,
                                 {{0.5f, 0.5f}, {200, -228}, {820, 164}}, art::panel(205, 42))
                          .object();
  // The order here is the reading order on screen, three to a row; name goes to the value's
  // widget.
  const struct {
    const char* label;
    const char* name;
  } stats[] = {
      {"Runs", "stat_runs"},   {"Runs lost", "stat_deaths"},  {"Farthest", "stat_farthest"},
      {"Bears", "stat_bears"}, {"Bats", "stat_bats"},         {"Bosses", "stat_bosses"},
      {"Souls", "stat_souls"}, {"Crystals", "stat_crystals"}, {"Missions", "stat_missions"}};
  // i % 3 is the column and i / 3 the row: Bosses, entry 5, lies at x = 28 + 2 * 264 = 556 and y =
  // -22 - 44 = -66. The 9 must match the list, and a fourth row, at -154, would run out of the
  // 164-high panel.
  for (int i = 0; i < 9; ++i) {
    const float x = 28 + static_cast<float>(i % 3) * 264, y = -22 - static_cast<float>(i / 3) * 44;
    left_text(world, "label", &panel, {{0, 1}, {x, y}, {132, 36}}, stats[i].label, 22).color = {
        0.75f, 0.85f, 1, 1};
    left_text(world, stats[i].name, &panel, {{0, 1}, {x + 140, y}, {118, 36}}, "0", 24);
  }
}

}  // namespace

void build_equipment_menu(World& world) {
  menu_camera(world, {8.8f, -3.8f, 15});
  GameObject& canvas = kit::canvas(world, "Canvas", 0, true);
  canvas.add<sc_equipment_info>();
  back_button(world, canvas);
  title(world, canvas, "HERO");
  label_button(world, "btnControls", &canvas, {{1, 1}, {-40, -36}, {220, 64}}, "CONTROLS", 26,
               [&world] { world.load_scene(kControlsMenu); })
      .is_main = true;
  hero_panel(world, canvas);
  upgrades_panel(world, canvas);
  stats_panel(world, canvas);
}

}  // namespace kit
