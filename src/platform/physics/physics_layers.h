#pragma once
// Physics layers: the numbers the game gives them, masks over them, and the matrix of which
// layers meet. A collider's layer is its object's layer (GameObject::layer(), 0..31).
#include <array>
#include <cstdint>
#include <initializer_list>

namespace kilat {

namespace physics_layers {
inline constexpr int kDefault = 0;  // everything not placed elsewhere, the fall limit among them
inline constexpr int kGround = 8;   // ground chunks and solid level pieces: what the hero stands on
inline constexpr int kHero = 9;     // the hero and its body collider
inline constexpr int kEnemy = 10;   // bears, bats, the boss and its electric balls
inline constexpr int kAttack = 11;  // shuriken, sword slash, blasting sword, kick effect, thunder
inline constexpr int kPickup = 12;  // soul pickups
inline constexpr int kCount = 32;
}  // namespace physics_layers

/// The bit of one layer; 0 for a number outside 0..31.
constexpr std::uint32_t layer_bit(int layer) {
  return layer >= 0 && layer < physics_layers::kCount ? 1u << layer : 0u;
}

/// A mask with the bit of each given layer: `layer_mask({physics_layers::kGround})`.
constexpr std::uint32_t layer_mask(std::initializer_list<int> layers) {
  std::uint32_t mask = 0;
  for (int layer : layers) mask |= layer_bit(layer);
  return mask;
}

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Which pairs of layers collide and meet as triggers; every pair does until told otherwise.
class CollisionMatrix {
 public:
  /// Every layer meets every layer.
  CollisionMatrix() { rows_.fill(kAllLayers); }
  /// Lets layers a and b meet or not (both ways); numbers outside 0..31 are ignored.
  void set_layers_collide(int a, int b, bool collide);
  /// True when colliders on layers a and b meet; false for numbers outside 0..31.
  [[nodiscard]] bool layers_collide(int a, int b) const {
    return layer_bit(a) != 0 && (rows_[static_cast<std::size_t>(a)] & layer_bit(b)) != 0;
  }
  friend bool operator==(const CollisionMatrix&, const CollisionMatrix&) = default;

 private:
  std::array<std::uint32_t, physics_layers::kCount> rows_{};
};

}  // namespace kilat
