#pragma once
// The clock of one world: frame time, scaled and real, and the physics step.

namespace kilat {

struct Time {
  /// Scaled time of this frame; inside a physics step, the physics step length.
  float delta_time = 0;
  /// Real time of this frame, capped, not scaled.
  float unscaled_delta_time = 0;
  /// 0 stops physics, timed waits and tweens; frame steps still run.
  float time_scale = 1;
  float physics_step = 0.02f;
  /// Longest frame time accepted, so a stall does not jump the game ahead.
  float max_frame_time = 1.0f / 3.0f;
  /// Physics steps at most per frame; the rest of the backlog is dropped (no spiral).
  int max_physics_steps = 8;
  /// Scaled seconds since the world began.
  double time = 0;
  /// Real seconds since the world began.
  double unscaled_time = 0;
  /// Frames stepped so far.
  long frame_count = 0;
  bool in_physics_step = false;

  /// False while the time scale is 0 (a pause): frame counters that pace the game count only
  /// the frames in which it advances.
  [[nodiscard]] bool advancing() const { return time_scale != 0; }
};

}  // namespace kilat
