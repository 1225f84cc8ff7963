#include "scenes/kit/backdrop.h"

#include "assets/art_world.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/kit/scene_kit.h"

using namespace kilat;

namespace kit {
namespace {

// A band wider than the view, whose picture repeats `repeats` times across it.
GameObject& band(World& world, GameObject& holder, const char* name, const Sprite& sprite,
                 const char* layer, float y, float width, float repeats) {
  SpriteRenderer& r = sprite_object(world, name, &holder, sprite, layer, 0, {0, y, 10});
  r.size_override = {width, sprite.world_size().y * width / repeats / sprite.world_size().x};
  r.material().tiling = {repeats, 1};
  return r.object();
}

}  // namespace

Backdrop build_backdrop(World& world, GameObject& holder, const char* moon_name, Vec3 moon_at) {
  Backdrop b;
  // The sky fills the whole view, one art pixel per pixel: 16-unit tiles across 32 units.
  const Sprite sky_art = art::sky_band();
  SpriteRenderer& sky = sprite_object(world, "sky", &holder, sky_art, "Background", 0, {0, 0, 20});
  sky.size_override = {32, sky_art.world_size().y};
  sky.material().tiling = {32 / sky_art.world_size().x, 1};
  b.sky = &sky.object();
  b.mountains = &band(world, holder, "mountains", art::mountains_band(), "Far", -3.8f, 30, 1.5f);
  const Sprite forest = art::forest_band();
  constexpr float kForestFoot = -5.4f;
  b.forest = &band(world, holder, "forest", forest, "Middle", kForestFoot, 30, 1.5f);
  // Below the forest its last row of pixels goes on down, for views that look into a hole.
  Sprite floor = forest;
  const Rect all = forest.source_rect();
  floor.source = {all.x, all.y + all.h - 1, all.w, 1};
  floor.pivot = {0.5f, 1};
  SpriteRenderer& under =
      sprite_object(world, "forest_floor", &holder, floor, "Middle", 0, {0, kForestFoot, 10});
  under.size_override = {30, 4};
  SpriteRenderer& moon = sprite_object(world, moon_name, nullptr, art::moon(), "Far", -1, moon_at);
  b.moon = &moon.object();
  return b;
}

}  // namespace kit
