#pragma once
// "controls_menu": the controls screen, reached from the main menu's settings.
#include <string_view>

#include "platform/core/world.h"

namespace kit {

inline constexpr std::string_view kControlsMenu = "controls_menu";

void build_controls_menu(kilat::World& world);

}  // namespace kit
