/*
 * Writes each change to both rows, so layers_collide answers the same for (a, b) as for (b, a).
 */
#include "platform/physics/physics_layers.h"

namespace kilat {

void CollisionMatrix::set_layers_collide(int a, int b, bool collide) {
  // Also keeps the indexing below within the array.
  if (layer_bit(a) == 0 || layer_bit(b) == 0) return;
  auto& row_a = rows_[static_cast<std::size_t>(a)];
  auto& row_b = rows_[static_cast<std::size_t>(b)];
  if (collide) {
    row_a |= layer_bit(b);
    row_b |= layer_bit(a);
  } else {
    row_a &= ~layer_bit(b);
    row_b &= ~layer_bit(a);
  }
}

}  // namespace kilat
