#pragma once
// A simple particle emitter: sparks, glows and bursts. Its particles are preallocated and it draws
// from its own random source, so effects never change the game's random draws. Hidden (disabled),
// it stops emitting, forgets its particles and draws nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace kilat {

class ParticleRenderer : public Renderer {
 public:
  /// Room for `max_particles` at once; further ones are not emitted while it is full.
  explicit ParticleRenderer(std::size_t max_particles = 128);

  /// Particles emitted per second while shown.
  float rate = 20;
  /// Seconds each particle lives.
  float lifetime = 1;
  /// Start speed in world units per second, drawn between the two.
  float speed_min = 1, speed_max = 2;
  /// Mean direction of emission in degrees (0 along +x, counter-clockwise), turned with the object.
  float direction = 90;
  /// Full width of the cone of directions in degrees (360: every way).
  float spread = 360;
  /// Half extents of the box around the object where particles are born.
  Vec2 emit_box;
  /// Acceleration in world units per second squared.
  Vec2 gravity;
  /// Size in world units at birth and at death.
  float size_start = 0.2f, size_end = 0.05f;
  Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
  Blend blend = Blend::Additive;
  /// True: particles stay where they were born as the object moves; false: they move with it.
  bool world_space = true;
  /// The picture of one particle; without one each particle is a filled square.
  Sprite sprite;

  /// Emits up to `count` particles at once (a burst), as room allows.
  void emit(int count);
  /// Removes every live particle.
  void clear() { live_ = 0; }
  /// Restarts its random source, so an effect can be repeated exactly.
  void seed(std::uint32_t seed);
  [[nodiscard]] std::size_t live_count() const { return live_; }
  [[nodiscard]] std::size_t capacity() const { return particles_.size(); }

  [[nodiscard]] Rect world_bounds() const override;
  void draw(Graphics& graphics, const CameraView& view) const override;
  void advance_effect(float dt) override;
  [[nodiscard]] bool has_effect() const override { return true; }

 protected:
  void on_enabled_changed() override;

 private:
  struct Particle {
    Vec2 position;  // world, or relative to the object in local space
    Vec2 velocity;
    float age = 0;
    float life = 1;
  };
  void spawn();
  float next_unit();  // 0..1
  [[nodiscard]] Vec2 to_world(Vec2 p) const;

  std::vector<Particle> particles_;
  std::size_t live_ = 0;
  float pending_ = 0;  // fractional particles owed by the rate
  std::uint32_t random_state_ = 0;
  bool seeded_ = false;
  Rect bounds_;
};

}  // namespace kilat
