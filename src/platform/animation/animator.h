#pragma once
// The animation controller of one scene object: it plays a shared AnimatorController with its own
// parameter values, current state and clip time, and shows the current frame in the object's
// SpriteRenderer, writing the sprite when the frame changes (a script's touch to the sprite lasts
// until then). AnimationSystem advances it after the tweens of each frame, in scaled time: at
// time scale 0 it still takes transitions, but its clip stands still.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/component.h"

namespace kilat {

class Animator : public Component {
 public:
  /// Plays `controller` (not null), starting in its default state with its first values.
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Parameters. An unknown name, or a parameter of the other kind, logs one line; a write is then
  // ignored and a read gives false or 0.
  void set_bool(std::string_view name, bool value);
  [[nodiscard]] bool get_bool(std::string_view name) const;
  void set_float(std::string_view name, float value);
  [[nodiscard]] float get_float(std::string_view name) const;

  /// True when the current state (the only layer, layer 0) has this name.
  [[nodiscard]] bool is_state(std::string_view name) const;
  /// The current state's name; empty for a controller without states.
  [[nodiscard]] const std::string& current_state() const;
  /// Plays of the current clip since the state began: 0.5 halfway through the first, past 1 once
  /// it has ended (its whole part counts the loops done); 0 for a clip without frames.
  [[nodiscard]] float normalized_time() const;
  /// The frame of the current clip shown now.
  [[nodiscard]] std::size_t frame_index() const;
  /// The sprite shown now; nullptr when the clip has no frames.
  [[nodiscard]] const Sprite* current_frame() const;
  [[nodiscard]] const AnimatorController& controller() const { return *controller_; }

  /// Advances the clip by scaled seconds, takes at most one transition, then shows the frame.
  void advance(float seconds) { pass(seconds > 0 ? seconds : 0.0); }

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  [[nodiscard]] std::size_t find(std::string_view name) const;
  [[nodiscard]] std::size_t parameter(std::string_view name,
                                      AnimatorController::ParameterKind kind) const;
  void write(std::size_t parameter, float value);
  [[nodiscard]] const AnimationClip* clip() const { return clip_; }
  void enter(std::size_t state);
  // advance, for seconds already made a number not below 0 (AnimationSystem does it once a frame).
  void pass(double seconds) {
    state_time_ += seconds;
    if (!(state_time_ < quiet_until_)) step();
  }
  void step();
  [[nodiscard]] bool play_ended(const AnimationClip& clip);
  [[nodiscard]] double play_ends_after(const AnimationClip& clip) const;
  void show_frame();
  void show(const Sprite& frame);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;                  // by parameter; a boolean is 0 or 1
  mutable std::vector<const char*> named_by_;  // by parameter: the text it was last found by
  std::size_t state_ = 0;
  double state_time_ = 0;  // seconds in the current state
  // Until the state time reaches this, an advance changes nothing but the time: no frame, no exit
  // time, no condition. Writes and transitions set it to -infinity, so that the next one looks.
  double quiet_until_ = 0;
  // The current state's clip (nullptr without states) and transitions, looked up once on entry:
  // the controller no longer changes once it plays.
  const AnimationClip* clip_ = nullptr;
  std::span<const std::size_t> outgoing_;
  bool waits_ = false;             // whether one of them waits for the end of a play
  double loops_ = 0;               // plays completed of a looping clip that waits for its exit
  const Sprite* shown_ = nullptr;  // the frame last given to the sprite renderer
  std::size_t slot_ = 0;           // place in AnimationSystem's list
  friend class AnimationSystem;
};

}  // namespace kilat
