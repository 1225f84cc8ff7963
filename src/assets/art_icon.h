#pragma once
// The game's icon for the desktop: the hero calling the thunder, a bolt behind it, on a rounded
// square of night sky. Drawn once at 32 x 32 pixels; the desktop's sizes are made from that.
#include <string>

#include "platform/render/image.h"

namespace art {

/// The icon's own pixels, 32 x 32, transparent outside the rounded square.
[[nodiscard]] const kilat::Image& game_icon();
/// The icon at `size` x `size` pixels: whole multiples of 32 enlarge each pixel to a block, other
/// sizes average the area each pixel covers, weighting colours by their alpha.
[[nodiscard]] kilat::Image game_icon_at(int size);
/// The icon as SVG: one rectangle per run of equal pixels in a row, crisp at any size.
[[nodiscard]] std::string game_icon_svg();

}  // namespace art
