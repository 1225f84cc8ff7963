#pragma once
// The nine ground chunks of the run, each 25 units long: 0 to 4 gentle, 5 to 8 harder, with
// holes, steps and slopes both ways.
#include <optional>
#include <vector>

#include "platform/core/template.h"
#include "scenes/run/ground.h"

namespace kit {

/// The length of every chunk: neighbours join without a gap.
inline constexpr float kChunkLength = 25;
/// Height of the level's surface in the chunk's own space.
inline constexpr float kSurface = -2;

struct ChunkShape {
  std::vector<GroundStretch> stretches;  // in chunk space, surface heights from kSurface
  float spots[3];                        // x of "enemy_spot1" to "enemy_spot3", on the ground
};

/// The shapes of the nine chunks, in template order.
const std::vector<ChunkShape>& chunk_shapes();

/// The surface height at x in a chunk, or nothing over a hole.
std::optional<float> surface_at(const ChunkShape& shape, float x);

/// A chunk's root: `sc_level`, which scrolls it, and the kinematic body its ground colliders
/// belong to, which Box2D is given only while the hero is near, so that scrolling the ground
/// ahead and behind costs only its pose.
void scrolling_chunk_root(kilat::GameObject& root);

/// The nine chunk templates, each with `sc_level`, its end marker, its spawn spots and ground.
std::vector<kilat::Template> chunk_templates();

}  // namespace kit
