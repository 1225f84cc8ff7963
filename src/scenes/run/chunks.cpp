#include "scenes/run/chunks.h"

#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "state/names.h"
#include "world/sc_level.h"
#include "world/sc_level_end.h"

using namespace kilat;

namespace kit {
namespace {

// Surface points relative to kSurface, left to right; slopes rise 1 in 2, which the hero can
// be carried up.
GroundStretch stretch(std::initializer_list<Vec2> points) {
  GroundStretch s;
  for (Vec2 p : points) s.top.push_back({p.x, p.y + kSurface});
  // Chunks meet at the surface height, so ground that reaches a chunk's end goes on.
  s.joined_left = s.top.front().x == 0;
  s.joined_right = s.top.back().x == kChunkLength;
  return s;
}

}  // namespace

const std::vector<ChunkShape>& chunk_shapes() {
  static const std::vector<ChunkShape> shapes = {
      // 0: the start of every run, flat and safe.
      {{stretch({{0, 0}, {25, 0}})}, {6, 13, 20}},
      // 1: a low bump.
      {{stretch({{0, 0}, {8, 0}, {10, 1}, {13, 1}, {15, 0}, {25, 0}})}, {4, 11.5f, 19}},
      // 2: a small hole.
      {{stretch({{0, 0}, {11, 0}}), stretch({{13, 0}, {25, 0}})}, {5, 16, 21}},
      // 3: a mound with long slopes.
      {{stretch({{0, 0}, {4, 0}, {8, 2}, {11, 2}, {15, 0}, {25, 0}})}, {2, 9.5f, 19}},
      // 4: a ledge, then a small hole.
      {{stretch({{0, 0}, {5, 0}, {7, 1}, {10, 1}, {12, 0}, {15, 0}}), stretch({{17, 0}, {25, 0}})},
       {3, 13, 21}},
      // 5: a wide hole, a slope up to a shelf and a drop off its end.
      {{stretch({{0, 0}, {7, 0}}), stretch({{10, 0}, {12, 0}, {16, 2}, {20, 2}}),
        stretch({{20, 0}, {25, 0}})},
       {4, 18, 22}},
      // 6: two wide holes.
      {{stretch({{0, 0}, {6, 0}}), stretch({{9, 0}, {15, 0}}), stretch({{18, 0}, {25, 0}})},
       {3, 12, 21}},
      // 7: a valley, then a wide hole.
      {{stretch({{0, 0}, {3, 0}, {7, -2}, {9, -2}, {13, 0}, {16, 0}}), stretch({{19, 0}, {25, 0}})},
       {1.5f, 8, 22}},
      // 8: up a slope, a hole between two shelves, and two steps down.
      {{stretch({{0, 0}, {1, 0}, {5, 2}, {9, 2}}), stretch({{12, 2}, {16, 2}}),
        stretch({{16, 1}, {19, 1}}), stretch({{19, 0}, {25, 0}})},
       {0.5f, 14, 22}},
  };
  return shapes;
}

std::optional<float> surface_at(const ChunkShape& shape, float x) {
  for (const GroundStretch& s : shape.stretches)
    for (std::size_t i = 0; i + 1 < s.top.size(); ++i)
      if (x >= s.top[i].x && x <= s.top[i + 1].x) {
        const float t = (x - s.top[i].x) / (s.top[i + 1].x - s.top[i].x);
        return s.top[i].y + (s.top[i + 1].y - s.top[i].y) * t;
      }
  return std::nullopt;
}

void scrolling_chunk_root(GameObject& root) {
  root.add<sc_level>();
  root.add<RigidBody>(RigidBody::BodyType::Kinematic);
}

std::vector<Template> chunk_templates() {
  std::vector<Template> out;
  const auto& shapes = chunk_shapes();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    out.push_back(
        {"chunk" + std::to_string(i), [i](GameObject& root) {
           const ChunkShape& shape = chunk_shapes()[i];
           World& world = root.world();
           scrolling_chunk_root(root);
           for (const GroundStretch& s : shape.stretches) build_ground(world, &root, s);
           // Only a rendered object can leave the view: the marker is an empty sprite.
           GameObject& end = world.create_object("end", &root);
           end.local_position = {kChunkLength, kSurface, 0};
           end.add<SpriteRenderer>();
           end.add<sc_level_end>();
           const std::string_view spot_names[] = {objects::kEnemySpot1, objects::kEnemySpot2,
                                                  objects::kEnemySpot3};
           for (int k = 0; k < 3; ++k) {
             GameObject& spot = world.create_object(std::string(spot_names[k]), &root);
             spot.local_position = {shape.spots[k], *surface_at(shape, shape.spots[k]), 0};
           }
         }});
  }
  return out;
}

}  // namespace kit
