#pragma once
// A small world with one camera and an off-screen image, for the render tests: build sprites,
// step a frame, draw, and read the colour under a world point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl_graphics.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/log_capture.h"

namespace kilat::testing {

inline ImagePtr solid_image(int w, int h, Rgba8 c) {
  auto image = std::make_shared<Image>(w, h);
  for (Rgba8& p : image->mutable_pixels()) p = c;
  return image;
}

/// 16 by 16 pixels in four quadrants: red top left, green top right, blue bottom left, white
/// bottom right.
inline ImagePtr quadrant_image() {
  auto image = std::make_shared<Image>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool left = x < 8, top = y < 8;
      image->set(x, y,
                 top ? (left ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 255})
                     : (left ? Rgba8{0, 0, 255, 255} : Rgba8{255, 255, 255, 255}));
    }
  return image;
}

inline constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

/// Channels within `tolerance` of each other (the software renderer rounds blends).
inline ::testing::AssertionResult near_color(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    return ::testing::AssertionFailure()
           << "got (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
           << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", "
           << int{expected.b} << ")";
  return ::testing::AssertionSuccess();
}

class RenderScene {
 public:
  /// A camera at the origin seeing 10 units high, on an output of `width` by `height` pixels.
  explicit RenderScene(int width = 320, int height = 180)
      : graphics(SdlGraphics::offscreen(width, height)) {
    GameObject& eye = world.create_object("camera");
    eye.local_position = {0, 0, -10};
    camera = &eye.add<Camera>();
    camera->background = {0, 0, 0, 1};
    camera->set_main(true);
  }

  /// A sprite of `image` at `at`, `size` world units across.
  SpriteRenderer& add_sprite(const std::string& name, Vec2 at, ImagePtr image, Vec2 size = {2, 2}) {
    GameObject& o = world.create_object(name);
    o.local_position = {at.x, at.y, 0};
    auto& r = o.add<SpriteRenderer>();
    r.sprite.image = std::move(image);
    r.size_override = size;
    return r;
  }

  /// One frame stepped and drawn; the picture read back.
  Image render() {
    world.step(kFrame);
    world.render().draw(*graphics);
    return graphics->read_pixels();
  }

  /// The pixel under a world point in a picture drawn by `render`.
  [[nodiscard]] Rgba8 at(const Image& picture, Vec2 world_point) const {
    const Vec2 p = camera->world_to_screen({world_point.x, world_point.y, 0}, *graphics);
    return picture.at(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  LogCapture log;
  World world;
  std::unique_ptr<SdlGraphics> graphics;
  Camera* camera = nullptr;
};

}  // namespace kilat::testing
