#pragma once
// The night backdrop: sky, far mountains and near forest in bands, and the moon.
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kit {

/// The cameras' half-height: 720 pixels then show our 16-pixel units at exactly 4 pixels per
/// art pixel.
inline constexpr float kHalfHeight = 5.625f;

struct Backdrop {
  kilat::GameObject* sky = nullptr;
  kilat::GameObject* mountains = nullptr;
  kilat::GameObject* forest = nullptr;
  kilat::GameObject* moon = nullptr;
};

/// Builds the bands as children of `holder` (the camera, so that they stay in view) and the
/// moon as a root object named `moon_name` at `moon_at`.
Backdrop build_backdrop(kilat::World& world, kilat::GameObject& holder, const char* moon_name,
                        kilat::Vec3 moon_at);

}  // namespace kit
