/*
 * Maps between world units and output pixels for orthographic cameras. view() gathers the seen
 * world rectangle, the covered pixels, the centre, the rotation and the scale into one CameraView,
 * and both point conversions go through it, so they agree with each other. Which camera is main is
 * kept by the world, not here. Attaching registers the camera with the render system; detaching
 * removes it and gives up the main role.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/render_system.h"

namespace kilat {

Vec2 CameraView::to_screen(Vec2 world_point) const {
  // Undoing the camera's turn first lets the scale act along the screen axes. With centre (0, 0),
  // no rotation, pixels {0, 0, 1600, 900} and scale 90, the point (1, 1) lands at (890, 360).
  const Vec2 d = rotate(world_point - center, -rotation);
  return {pixels.x + pixels.w * 0.5f + d.x * scale.x, pixels.y + pixels.h * 0.5f - d.y * scale.y};
}

Vec2 CameraView::to_world(Vec2 screen_point) const {
  // Takes the steps of to_screen in reverse, so neither scale component may be zero.
  const Vec2 d{(screen_point.x - pixels.x - pixels.w * 0.5f) / scale.x,
               (pixels.y + pixels.h * 0.5f - screen_point.y) / scale.y};
  return center + rotate(d, rotation);
}

void Camera::set_main(bool main) {
  if (main) {
    world().set_main_camera(Obj(object()));
  } else if (is_main()) {
    // A camera that is not the main one must leave the world's choice alone.
    world().set_main_camera(Obj());
  }
}

bool Camera::is_main() const {
  return world().main_camera().get() == &object();
}

Rect Camera::view_rect() const {
  const Vec2 c = object().position().xy();
  const float hw = half_width(), hh = half_height;
  const float turn = object().rotation().z;
  // The bounding box of the turned view: the extents of the two turned half-axes.
  const Vec2 ax = rotate({hw, 0}, turn), ay = rotate({0, hh}, turn);
  // Half extents of 8 by 4.5 turned by 90 degrees give ex 4.5 and ey 8.
  const float ex = std::abs(ax.x) + std::abs(ay.x), ey = std::abs(ax.y) + std::abs(ay.y);
  return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

Rect Camera::pixel_rect(const Graphics& graphics) const {
  const Rect area = graphics.game_area();
  const float vx0 = std::clamp(viewport.x, 0.0f, 1.0f);
  const float vx1 = std::clamp(viewport.x + viewport.w, 0.0f, 1.0f);
  const float vy0 = std::clamp(viewport.y, 0.0f, 1.0f);
  const float vy1 = std::clamp(viewport.y + viewport.h, 0.0f, 1.0f);
  // Edges are rounded rather than sizes, so viewports that meet at 0.5 share one pixel edge
  // without gap or overlap.
  const float left = std::round(area.x + vx0 * area.w), right = std::round(area.x + vx1 * area.w);
  // Viewport y counts up from the bottom; pixels count down from the top.
  const float top = std::round(area.y + (1 - vy1) * area.h);
  const float bottom = std::round(area.y + (1 - vy0) * area.h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

CameraView Camera::view(const Graphics& graphics) const {
  CameraView v;
  v.world = view_rect();
  v.pixels = pixel_rect(graphics);
  v.center = object().position().xy();
  v.rotation = object().rotation().z;
  const float hw = half_width();
  v.scale = {hw > 0 ? v.pixels.w / (2 * hw) : 1.0f,
             half_height > 0 ? v.pixels.h / (2 * half_height) : 1.0f};
  return v;
}

Vec2 Camera::world_to_screen(Vec3 world_point, const Graphics& graphics) const {
  return view(graphics).to_screen(world_point.xy());
}

Vec3 Camera::screen_to_world(Vec2 screen_point, const Graphics& graphics) const {
  const Vec2 w = view(graphics).to_world(screen_point);
  return {w.x, w.y, 0};
}

bool Camera::live() const {
  return enabled() && object().active() && !world().is_gone(*this);
}

void Camera::on_attach() {
  world().render().add(*this);
}

void Camera::on_detach() {
  world().render().remove(*this);
  set_main(false);
}

}  // namespace kilat
