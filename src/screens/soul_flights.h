#pragma once
// Souls on their way to the soul counter: each one flies on a short arc from where the hero stood
// on the screen to the counter's icon. A fixed pool of flights, drawn as one widget, so a boss's
// hundred souls make no objects and allocate nothing.
#include <array>

#include "platform/render/sprite.h"
#include "platform/ui/ui_widget.h"

namespace kilat {
class GameObject;
}

class SoulFlights : public kilat::UiWidget {
 public:
  static constexpr int kPoolSize = 48;
  static constexpr float kFlightTime = 0.45f;  // seconds of scaled time
  static constexpr float kSize = 44;           // reference pixels at the start

  kilat::Sprite sprite;
  kilat::GameObject* target = nullptr;  // the counter's icon

  /// Starts a flight from a world point; with the pool full the oldest flight gives way.
  void launch(kilat::Vec3 from_world);
  /// Moves every flight on; returns how many reached the counter.
  int advance(float seconds);
  [[nodiscard]] int in_flight() const { return active_; }
  /// The output point of a flight's centre now (for the draw and the tests); needs a main camera.
  [[nodiscard]] kilat::Vec2 place_of(int slot, const kilat::Graphics& graphics) const;

  void draw(kilat::Graphics& graphics, const kilat::UiPlacement& placement, float scale) override;

 private:
  struct Flight {
    kilat::Vec3 from;  // world point
    float t = -1;      // 0..1 along the arc; below 0 when the slot is free
  };
  std::array<Flight, kPoolSize> flights_{};
  int active_ = 0;
  int launches_ = 0;  // spreads the arcs of souls that arrive together
  std::array<float, kPoolSize> bend_{};
};
