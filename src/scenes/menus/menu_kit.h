#pragma once
// What the menu screens share: the night sky behind them, labelled plaque buttons, the back
// button, currency counters and screen titles.
#include <functional>
#include <string>

#include "platform/core/world.h"
#include "scenes/kit/scene_kit.h"

namespace kit {

/// "Main Camera": the main camera over the night sky, with the moon at `moon_at`.
kilat::GameObject& menu_camera(kilat::World& world, kilat::Vec3 moon_at);
/// A plaque button with a centred label (and an icon left of it, when given).
kilat::UiButton& label_button(kilat::World& world, std::string name, kilat::GameObject* parent,
                              const Place& place, const std::string& label, int font_size,
                              std::function<void()> on_click, bool green = false,
                              const kilat::Sprite* icon = nullptr);
/// The round back button at the top left: `sc_backmenu` with its close sound.
kilat::UiButton& back_button(kilat::World& world, kilat::GameObject& canvas);
/// An icon and a number beside it, the number's text widget named `name`.
kilat::UiText& counter(kilat::World& world, std::string name, kilat::GameObject* parent,
                       const Place& place, const kilat::Sprite& icon);
/// A screen's title at the top centre.
kilat::UiText& title(kilat::World& world, kilat::GameObject& canvas, const std::string& text);
/// A decoration: an image that takes no presses.
kilat::UiImage& decoration(kilat::World& world, std::string name, kilat::GameObject* parent,
                           const Place& place, const kilat::Sprite& sprite);

}  // namespace kit
