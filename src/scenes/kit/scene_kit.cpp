/*
 * Builds a scene's objects from a few arguments and returns a reference to the object or its main
 * component, through which callers set the rest, such as alignment or colour. The widget helpers
 * stack up: ui_object() makes the object and its rectangle, text() and image() add their component
 * to that, and button() starts from image(). A parent has to be built before what goes under it.
 */
#include "scenes/kit/scene_kit.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

using namespace kilat;

namespace kit {

SpriteRenderer& sprite_object(World& world, std::string name, GameObject* parent,
                              const Sprite& sprite, std::string_view layer, int order, Vec3 at) {
  GameObject& o = world.create_object(std::move(name), parent);
  o.local_position = at;
  auto& r = o.add<SpriteRenderer>();
  r.sprite = sprite;
  r.sorting_layer = std::string(layer);
  r.sorting_order = order;
  return r;
}

GameObject& ui_object(World& world, std::string name, GameObject* parent, const Place& place) {
  GameObject& o = world.create_object(std::move(name), parent);
  auto& rect = o.add<UiRect>();
  rect.anchor_at(place.anchor);
  rect.anchored_position = place.offset;
  rect.size = place.size;
  return o;
}

GameObject& canvas(World& world, std::string name, int sort_order, bool shown) {
  GameObject& o = world.create_object(std::move(name));
  auto& c = o.add<Canvas>();
  c.sort_order = sort_order;
  // Switches only the component, so the object and other components on it are left as they are.
  c.set_enabled(shown);
  return o;
}

UiText& text(World& world, std::string name, GameObject* parent, const Place& place,
             std::string content, int font_size) {
  auto& t =
      ui_object(world, std::move(name), parent, place).add<UiText>(std::move(content), font_size);
  // Text is outlined unless the caller sets another effect on the returned widget.
  t.effect = TextEffect::Outline;
  return t;
}

UiImage& image(World& world, std::string name, GameObject* parent, const Place& place,
               const Sprite& sprite) {
  auto& i = ui_object(world, std::move(name), parent, place).add<UiImage>();
  i.sprite = sprite;
  return i;
}

UiButton& button(World& world, std::string name, GameObject* parent, const Place& place,
                 const Sprite& sprite, std::function<void()> on_click,
                 std::function<void()> on_press, std::function<void()> on_release) {
  // The button shares the image's object, so the picture can be reached through the button's
  // object().
  UiImage& face = image(world, std::move(name), parent, place, sprite);
  auto& b = face.object().add<UiButton>();
  b.on_click = std::move(on_click);
  b.on_press = std::move(on_press);
  b.on_release = std::move(on_release);
  return b;
}

}  // namespace kit
