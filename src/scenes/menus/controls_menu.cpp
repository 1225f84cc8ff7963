/*
 * Lays out one row per key binding, a flashing row, a reset button and a way back, all under one
 * canvas. The canvas carries sc_atur_kontrol, and the buttons, except the one back, reach it by
 * finding the canvas by name at the click. So the script can be added last, but must be there
 * before the first press.
 */
#include "scenes/menus/controls_menu.h"

#include "assets/art_ui.h"
#include "menus/sc_atur_kontrol.h"
#include "menus/sc_backmenu.h"
#include "platform/input/key_bindings.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/menu_kit.h"

using namespace kilat;

namespace kit {
namespace {

constexpr const char* kCanvasName = "Canvas_kontrol";

void row_label(World& world, GameObject& canvas, const std::string& name, std::string_view words,
               float y) {
  UiText& t =
      text(world, name, &canvas, {{0.5f, 0.5f}, {-175, y}, {350, 50}}, std::string(words), 30);
  t.align = TextAlign::Right;
}

// The closure holds the world by reference, so the world must outlive the button.
std::function<void()> on_screen(World& world, void (sc_atur_kontrol::*op)()) {
  return [&world, op] { (world.find(kCanvasName)->get<sc_atur_kontrol>()->*op)(); };
}

}  // namespace

void build_controls_menu(World& world) {
  menu_camera(world, {7.5f, 3.2f, 15});
  GameObject& canvas = kit::canvas(world, kCanvasName, 0, true);
  title(world, canvas, "CONTROLS");
  decoration(world, "panel", &canvas, {{0.5f, 0.5f}, {0, -30}, {760, 480}}, art::panel(152, 96));
  for (std::size_t i = 0; i < KeyBindings::kCount; ++i) {
    // Rows go down from 165 in steps of 55. The fixed row at -185 leaves room for six keys: the
    // sixth is at -110, and a seventh at -165 would overlap it.
    const float y = 165 - static_cast<float>(i) * 55;
    row_label(world, canvas, "lblKey" + std::to_string(i), KeyBindings::table()[i].label, y);
    // Captured by value, so each button keeps its own index.
    const int row = static_cast<int>(i);
    label_button(
        world, "btnKey" + std::to_string(i), &canvas, {{0.5f, 0.5f}, {150, y}, {240, 50}}, "", 26,
        [&world, row] { world.find(kCanvasName)->get<sc_atur_kontrol>()->pilih_tombol(row); });
  }
  row_label(world, canvas, "lblKedip", "Reduce flashing", -185);
  label_button(world, "btnKedip", &canvas, {{0.5f, 0.5f}, {150, -185}, {240, 50}}, "", 26,
               on_screen(world, &sc_atur_kontrol::ubah_kedip));
  label_button(world, "btnDefault", &canvas, {{0.5f, 0}, {0, 20}, {300, 60}}, "Default keys", 26,
               on_screen(world, &sc_atur_kontrol::kembalikan_default), true);
  UiButton& back = back_button(world, canvas);
  back.is_main = true;
  back.object().get<sc_backmenu>()->tujuan = scenes::kEquipmentMenu;  // it came from there
  canvas.add<sc_atur_kontrol>();
}

}  // namespace kit
