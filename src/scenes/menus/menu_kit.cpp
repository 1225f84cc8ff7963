/*
 * Small builders that the menu scenes call to get the same look. Each one creates its objects
 * through the scene kit, sets them up and returns a reference to the part a caller may still want
 * to change, such as the button or the text that holds a number. What they create belongs to the
 * world, and callers keep only references.
 */
#include "scenes/menus/menu_kit.h"

#include "assets/art_menus.h"
#include "assets/palette.h"
#include "assets/sounds.h"
#include "menus/sc_backmenu.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/backdrop.h"
#include "state/names.h"

using namespace kilat;

namespace kit {

// Returns the object and not its Camera, so that a scene can add its own scripts to it, as the
// main menu does with sc_ads_main.
GameObject& menu_camera(World& world, Vec3 moon_at) {
  GameObject& cam = world.create_object(std::string(objects::kMainCamera));
  cam.local_position = {0, 0, -4};
  auto& camera = cam.add<Camera>();
  camera.half_height = kHalfHeight;
  camera.background = {0.03f, 0.04f, 0.12f, 1};
  camera.set_main(true);
  build_backdrop(world, cam, "moon", moon_at);
  return cam;
}

UiImage& decoration(World& world, std::string name, GameObject* parent, const Place& place,
                    const Sprite& sprite) {
  UiImage& i = image(world, std::move(name), parent, place, sprite);
  i.raycast_target = false;
  return i;
}

UiButton& label_button(World& world, std::string name, GameObject* parent, const Place& place,
                       const std::string& label, int font_size, std::function<void()> on_click,
                       bool green, const Sprite* icon) {
  // The plaque's art at a third of the button's size, so its rim is 3 pixels wide.
  const int w = static_cast<int>(place.size.x / 3), h = static_cast<int>(place.size.y / 3);
  UiButton& b = button(world, std::move(name), parent, place,
                       green ? art::plaque_green(w, h) : art::plaque(w, h), std::move(on_click));
  // The label is centred in what the icon leaves free. A 264 by 84 button gives the icon 84 * 0.62
  // = 52.08, so the label moves right by 26.04 and is 264 - 52.08 - 24 = 187.92 wide. Without an
  // icon the shift is 0.
  const float icon_room = icon != nullptr ? place.size.y * 0.62f : 0;
  if (icon != nullptr)
    decoration(world, "icon", &b.object(), {{0, 0.5f}, {16, 0}, {icon_room, icon_room}}, *icon);
  UiText& t =
      text(world, "label", &b.object(),
           {{0.5f, 0.5f}, {icon_room * 0.5f, 2}, {place.size.x - icon_room - 24, place.size.y}},
           label, font_size);
  t.color = {1, 0.96f, 0.86f, 1};
  return b;
}

UiButton& back_button(World& world, GameObject& canvas) {
  UiButton& b =
      button(world, "btnBack", &canvas, {{0, 1}, {64, -60}, {88, 88}}, art::button_back(), {});
  b.object().add<AudioPlayer>();
  auto& back = b.object().add<sc_backmenu>();
  back.soClose = sfx::menu_close();
  // Set only now because the handler needs the script, and the script sits on the button's own
  // object, which button() has just made.
  b.on_click = [&back] { back.func_backtomenu(); };
  return b;
}

UiText& counter(World& world, std::string name, GameObject* parent, const Place& place,
                const Sprite& icon) {
  // The name is copied here and moved only further down; moving it first would spoil the holder's
  // name.
  GameObject& holder = ui_object(world, std::string(name) + "_counter", parent, place);
  const float h = place.size.y;
  decoration(world, "icon", &holder, {{0, 0.5f}, {0, 0}, {h, h}}, icon);
  // For a place of 190 by 48 the number starts at 58, is 132 wide and has a font size of 33, as
  // 33.6 is cut to a whole number.
  UiText& t =
      text(world, std::move(name), &holder, {{0, 0.5f}, {h + 10, 0}, {place.size.x - h - 10, h}},
           "0", static_cast<int>(place.size.y * 0.7f));
  t.align = TextAlign::Left;
  return t;
}

UiText& title(World& world, GameObject& canvas, const std::string& content) {
  UiText& t = text(world, "title", &canvas, {{0.5f, 1}, {0, -60}, {600, 80}}, content, 56);
  t.color = {1, 0.85f, 0.35f, 1};
  return t;
}

}  // namespace kit
