#include "scenes/run/ground.h"

#include <cmath>
#include <map>
#include <string>

#include "assets/art_world.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/pixel_art.h"
#include "platform/render/sprite_renderer.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

constexpr int kTile = 16;  // pixels per unit of our art

// The surface height at x along a stretch.
float height_at(const GroundStretch& s, float x) {
  for (std::size_t i = 0; i + 1 < s.top.size(); ++i)
    if (x <= s.top[i + 1].x) {
      const float t = (x - s.top[i].x) / (s.top[i + 1].x - s.top[i].x);
      return s.top[i].y + (s.top[i + 1].y - s.top[i].y) * t;
    }
  return s.top.back().y;
}

// One picture per distinct stretch shape, shared by every chunk that uses it. Each pixel column
// takes the tiles' column, moved down to the surface there, so slopes of any steepness come out
// as pixel-art steps with the grass on top.
ImagePtr bake(const GroundStretch& s) {
  static std::map<std::vector<std::pair<float, float>>, ImagePtr> cache;
  std::vector<std::pair<float, float>> key;
  for (Vec2 p : s.top) key.emplace_back(p.x, p.y);
  key.emplace_back(s.joined_left ? 1.0f : 0.0f, s.joined_right ? 1.0f : 0.0f);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  const float x0 = s.top.front().x, x1 = s.top.back().x;
  float top = s.top.front().y;
  for (Vec2 p : s.top) top = std::max(top, p.y);
  top += 0.25f;  // room for the grass blades above the highest point
  const int w = static_cast<int>((x1 - x0) * kTile);
  const int h = static_cast<int>((top - kGroundBottom) * kTile);
  Image picture(w, h);
  std::vector<Rgba8>& out = picture.mutable_pixels();
  const int deep_from = static_cast<int>((top - (kGroundBottom + 2)) * kTile);
  auto pixel = [](const Sprite& tile, int col, int row) {
    const Rect r = tile.source_rect();
    return tile.image->at(static_cast<int>(r.x) + col % kTile, static_cast<int>(r.y) + row % kTile);
  };
  for (int px = 0; px < w; ++px) {
    const float x = x0 + (static_cast<float>(px) + 0.5f) / kTile;
    const int surface = static_cast<int>(std::lround((top - height_at(s, x)) * kTile));
    const bool left_end = px < kTile && !s.joined_left;
    const bool right_end = px >= w - kTile && !s.joined_right;
    // Tiles change their look column by column (a fixed scramble of the tile's place in the
    // world), so the pebbles do not repeat every unit.
    const int tile_x = static_cast<int>(std::floor(x));
    const int variant = static_cast<int>((static_cast<unsigned>(tile_x) * 2654435761u) >> 29);
    const Sprite cap = left_end    ? art::ground_top_left_tile()
                       : right_end ? art::ground_top_right_tile()
                                   : art::ground_top_tile(variant);
    const Sprite earth = left_end    ? art::ground_left_tile()
                         : right_end ? art::ground_right_tile()
                                     : art::ground_fill_tile(variant);
    const Sprite deep = art::ground_deep_tile(variant);
    // The top tile's grass blades reach two pixels above the surface line.
    for (int py = std::max(0, surface - 2); py < h; ++py) {
      const int depth = py - (surface - 2);
      Rgba8 c = depth < kTile                                ? pixel(cap, px, depth)
                : py >= deep_from && !left_end && !right_end ? pixel(deep, px, py)
                                                             : pixel(earth, px, depth);
      if (c.a != 0)
        out[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
            static_cast<std::size_t>(px)] = c;
    }
  }
  ImagePtr shared = share(std::move(picture));
  cache.emplace(std::move(key), shared);
  return shared;
}

}  // namespace

GameObject& build_ground(World& world, GameObject* parent, const GroundStretch& stretch) {
  GameObject& ground = world.create_object("ground", parent);
  const float x0 = stretch.top.front().x;
  ground.local_position = {x0, 0, 0};
  ground.set_tag(std::string(tags::kTanah));
  ground.set_layer(physics_layers::kGround);

  auto& picture = ground.add<SpriteRenderer>();
  ImagePtr image = bake(stretch);
  // The picture reaches from the bottom of the ground up to just above the highest point of the
  // surface; its pivot is the point at height 0 on its left edge.
  const float height_units = static_cast<float>(image->height()) / kTile;
  picture.sprite = make_sprite(std::move(image), kTile, {0, -kGroundBottom / height_units});
  picture.sorting_layer = "level";

  // The collider runs up the left side, along the surface and down the right side, so that a
  // hero falling into a hole meets the walls.
  std::vector<Vec2> points;
  points.push_back({0, kGroundBottom});
  for (Vec2 p : stretch.top) points.push_back({p.x - x0, p.y});
  points.push_back({stretch.top.back().x - x0, kGroundBottom});
  ground.add<EdgeCollider>(std::move(points));
  return ground;
}

}  // namespace kit
