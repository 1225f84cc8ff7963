#pragma once
// Brings the first hole of the streamed level under a given x, as the scrolling would, so a
// test can drop the hero into it without waiting for the level to get there: the near edge
// just passed, as for a hero that runs off it (a hero dropped further in could still be
// caught by the far edge of a small hole).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/world.h"
#include "scenes/run/chunks.h"
#include "state/names.h"

namespace kilat::testing {

inline void bring_first_hole_under(World& world, float x_at) {
  GameObject& level = *world.find(objects::kObjLevel);
  std::optional<float> hole_x;
  for (GameObject* chunk : level.children()) {
    const std::size_t n = std::stoul(chunk->name().substr(5));  // "chunkN"
    const kit::ChunkShape& shape = kit::chunk_shapes()[n];
    for (float x = 0.25f; x < kit::kChunkLength && !hole_x; x += 0.25f)
      if (!kit::surface_at(shape, x)) hole_x = chunk->position().x + x;
    if (hole_x) break;
  }
  ASSERT_TRUE(hole_x) << "the first chunks hold a hole";
  for (GameObject* chunk : level.children()) {
    Vec3 p = chunk->position();
    p.x -= *hole_x - x_at;
    chunk->set_position(p);
  }
}

}  // namespace kilat::testing
