#pragma once
// Small helpers that scene setup uses to lay out sprites, widgets and buttons.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"

namespace kilat {
class UiButton;
class UiImage;
class UiText;
class SpriteRenderer;
}  // namespace kilat

namespace kit {

/// An object with a sprite on a sorting layer, at a local position under `parent`.
kilat::SpriteRenderer& sprite_object(kilat::World& world, std::string name,
                                     kilat::GameObject* parent, const kilat::Sprite& sprite,
                                     std::string_view layer, int order, kilat::Vec3 at);

/// Where a widget sits: an anchor point of its parent (0..1, y up), its offset from there and
/// its size, in reference pixels of the 1280×720 layout.
struct Place {
  kilat::Vec2 anchor{0.5f, 0.5f};
  kilat::Vec2 offset;
  kilat::Vec2 size{100, 100};
};

/// An empty widget object laid out at `place`.
kilat::GameObject& ui_object(kilat::World& world, std::string name, kilat::GameObject* parent,
                             const Place& place);
/// A canvas object with its sort order; `shown` false hides it by its enabled flag.
kilat::GameObject& canvas(kilat::World& world, std::string name, int sort_order, bool shown);
/// A text widget.
kilat::UiText& text(kilat::World& world, std::string name, kilat::GameObject* parent,
                    const Place& place, std::string content, int font_size);
/// An image widget.
kilat::UiImage& image(kilat::World& world, std::string name, kilat::GameObject* parent,
                      const Place& place, const kilat::Sprite& sprite);
/// A button on an image: press, release and click callbacks may be empty.
kilat::UiButton& button(kilat::World& world, std::string name, kilat::GameObject* parent,
                        const Place& place, const kilat::Sprite& sprite,
                        std::function<void()> on_click, std::function<void()> on_press = {},
                        std::function<void()> on_release = {});

}  // namespace kit
