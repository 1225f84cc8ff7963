#include "scenes/ground.h"

#include <cmath>
#include <map>
#include <string>

#include "assets/art_world.h"
#include "platform/edge_collider.h"
#include "platform/physics_layers.h"
#include "platform/pixel_art.h"
#include "platform/sprite_renderer.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

constexpr int kTile = 16;  // pixels per unit of our art

// Copies a sprite's pixels into a picture with its top-left corner at (x, y), blending by alpha.
void stamp(Image& target, const Sprite& sprite, int x, int y) {
  const Rect src = sprite.source_rect();
  const Image& from = *sprite.image;
  std::vector<Rgba8>& out = target.mutable_pixels();
  for (int row = 0; row < static_cast<int>(src.h); ++row)
    for (int col = 0; col < static_cast<int>(src.w); ++col) {
      const int tx = x + col, ty = y + row;
      if (tx < 0 || ty < 0 || tx >= target.width() || ty >= target.height()) continue;
      const Rgba8 c = from.at(static_cast<int>(src.x) + col, static_cast<int>(src.y) + row);
      if (c.a == 0) continue;
      Rgba8& d = out[static_cast<std::size_t>(ty * target.width() + tx)];
      const int a = c.a;
      auto mix = [a](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>((s * a + t * (255 - a)) / 255);
      };
      d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
           static_cast<std::uint8_t>(std::min(255, a + d.a * (255 - a) / 255))};
    }
}

// One picture per distinct stretch shape, shared by every chunk that uses it.
ImagePtr bake(const GroundStretch& s) {
  static std::map<std::vector<std::pair<float, float>>, ImagePtr> cache;
  std::vector<std::pair<float, float>> key;
  for (Vec2 p : s.top) key.emplace_back(p.x, p.y);
  key.emplace_back(s.joined_left ? 1.0f : 0.0f, s.joined_right ? 1.0f : 0.0f);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  const float x0 = s.top.front().x, x1 = s.top.back().x;
  float top = s.top.front().y;
  for (Vec2 p : s.top) top = std::max(top, p.y);
  const int w = static_cast<int>(x1 - x0) * kTile;
  const int h = static_cast<int>(top - kGroundBottom) * kTile;
  Image picture(w, h);
  auto py = [&](float world_y) { return static_cast<int>((top - world_y) * kTile); };
  const int columns = static_cast<int>(x1 - x0);
  for (int c = 0; c < columns; ++c) {
    const float x = x0 + static_cast<float>(c);
    // The surface height at both sides of this column.
    float ya = 0, yb = 0;
    for (std::size_t i = 0; i + 1 < s.top.size(); ++i)
      if (x >= s.top[i].x && x < s.top[i + 1].x) {
        const float t = (x - s.top[i].x) / (s.top[i + 1].x - s.top[i].x);
        ya = s.top[i].y + (s.top[i + 1].y - s.top[i].y) * t;
        yb = s.top[i].y + (s.top[i + 1].y - s.top[i].y) * (t + 1 / (s.top[i + 1].x - s.top[i].x));
      }
    const bool first = c == 0 && !s.joined_left, last = c == columns - 1 && !s.joined_right;
    const int px = c * kTile;
    float earth_top = std::min(ya, yb);
    if (yb > ya) {
      stamp(picture, art::slope_up_tile(), px, py(yb));
    } else if (yb < ya) {
      stamp(picture, art::slope_down_tile(), px, py(ya));
    } else {
      stamp(picture, first  ? art::ground_top_left_tile()
                     : last ? art::ground_top_right_tile()
                            : art::ground_top_tile(),
            px, py(ya));
      earth_top = ya - 1;
    }
    for (float y = earth_top; y > kGroundBottom; y -= 1) {
      // The darker earth lies at one depth everywhere, so neighbouring stretches match.
      const bool deep = y < kGroundBottom + 2;
      const Sprite& tile = first  ? art::ground_left_tile()
                           : last ? art::ground_right_tile()
                           : deep ? art::ground_deep_tile()
                                  : art::ground_fill_tile();
      stamp(picture, tile, px, py(y));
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
  // The picture reaches from the bottom of the ground up to the highest point of the surface;
  // its pivot is the point at height 0 on its left edge.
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
