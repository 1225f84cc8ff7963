/*
 * Simulates and draws particles kept in an array that is sized once, with the living ones in its
 * first live_ entries. Bursts and the steady rate both go through spawn, which drops a particle
 * when the array is full. advance_effect ages, moves and emits, then measures the bounds that
 * world_bounds reports; draw reads the same particles without changing them.
 */
#include "platform/render/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace kilat {

ParticleRenderer::ParticleRenderer(std::size_t max_particles) : particles_(max_particles) {}

void ParticleRenderer::seed(std::uint32_t seed) {
  // Xorshift must not start at 0.
  random_state_ = seed != 0 ? seed : 0x9E3779B9u;
  seeded_ = true;
}

float ParticleRenderer::next_unit() {
  // Without an explicit seed, the first draw derives one from the serial, so the same serial
  // repeats the same sequence.
  if (!seeded_) seed(static_cast<std::uint32_t>(serial() * 2654435761u));
  std::uint32_t x = random_state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  random_state_ = x;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

Vec2 ParticleRenderer::to_world(Vec2 p) const {
  if (world_space) return p;
  return object().position().xy() + rotate(p, object().rotation().z);
}

void ParticleRenderer::spawn() {
  if (live_ == particles_.size()) return;
  Particle& p = particles_[live_++];
  // In world space the object's turn is fixed at birth; in local space to_world applies it later,
  // and adding it here would turn the particle twice.
  const float turn = world_space ? object().rotation().z : 0.0f;
  const Vec2 offset =
      rotate({(next_unit() * 2 - 1) * emit_box.x, (next_unit() * 2 - 1) * emit_box.y}, turn);
  p.position = world_space ? object().position().xy() + offset : offset;
  const float angle = direction + turn + (next_unit() - 0.5f) * spread;
  p.velocity = rotate({lerp(speed_min, speed_max, next_unit()), 0}, angle);
  p.age = 0;
  // The lower limit keeps draw from dividing by zero.
  p.life = std::max(lifetime, 1e-3f);
}

void ParticleRenderer::emit(int count) {
  if (!enabled()) return;
  for (int i = 0; i < count; ++i) spawn();
}

void ParticleRenderer::advance_effect(float dt) {
  // Age and move; the dead are swapped out, so the live ones stay packed at the front.
  for (std::size_t i = 0; i < live_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last live particle fills the gap, and i stays put so that it is still aged and moved
      // in this step.
      p = particles_[--live_];
      continue;
    }
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
    ++i;
  }
  // At rate 20 and dt 0.02 each step owes 0.4, so the third reaches 1.2, emits one and carries 0.2
  // over.
  pending_ += std::max(rate, 0.0f) * dt;
  while (pending_ >= 1) {
    pending_ -= 1;
    spawn();
  }
  // A full emitter does not save up particles for later.
  if (live_ == particles_.size()) pending_ = std::min(pending_, 1.0f);

  // Starting from the object's own position keeps it inside the bounds; the larger of the two
  // sizes covers a particle at every age.
  const Vec2 here = object().position().xy();
  float x0 = here.x, x1 = here.x, y0 = here.y, y1 = here.y;
  const float half = std::max(size_start, size_end) * 0.5f;
  for (std::size_t i = 0; i < live_; ++i) {
    const Vec2 w = to_world(particles_[i].position);
    x0 = std::min(x0, w.x - half);
    x1 = std::max(x1, w.x + half);
    y0 = std::min(y0, w.y - half);
    y1 = std::max(y1, w.y + half);
  }
  bounds_ = {x0, y0, x1 - x0, y1 - y0};
}

Rect ParticleRenderer::world_bounds() const {
  if (live_ > 0) return bounds_;
  const Vec2 here = object().position().xy();
  return {here.x, here.y, 0, 0};
}

void ParticleRenderer::draw(Graphics& graphics, const CameraView& view) const {
  const Rect src = sprite ? sprite.source_rect() : Rect{};
  for (std::size_t i = 0; i < live_; ++i) {
    const Particle& p = particles_[i];
    const float t = p.age / p.life;
    const float half = lerp(size_start, size_end, t) * 0.5f;
    const Color c = clamped(lerp(color_start, color_end, t));
    if (half <= 0 || c.a <= 0) continue;
    const Vec2 at = to_world(p.position);
    // World y goes up, so at.y + half comes first to give the top-left start that Quad expects.
    const Quad q{
        view.to_screen({at.x - half, at.y + half}), view.to_screen({at.x + half, at.y + half}),
        view.to_screen({at.x + half, at.y - half}), view.to_screen({at.x - half, at.y - half})};
    if (sprite) {
      graphics.draw_image(*sprite.image, src, q, c, blend);
    } else {
      graphics.fill(q, c, blend);
    }
  }
}

void ParticleRenderer::on_enabled_changed() {
  if (enabled()) return;
  // Dropping the owed fraction too means that the effect starts from nothing when shown again.
  live_ = 0;
  pending_ = 0;
}

}  // namespace kilat
