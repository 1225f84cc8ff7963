#pragma once
// An animation state machine, built once in scene setup and then shared, read-only, by every
// Animator that plays it (held by std::shared_ptr): boolean and number parameters with first
// values, named states each with a clip, a default state, and transitions with conditions.
// Finish building it before the first Animator plays it.
//
// Transitions are instant. Each advance an Animator tests them in the order they were added, the
// ones from any state among them, and takes the first whose conditions all hold; so at most one
// per advance. A transition from any state never fires into the state that is already current.
// With exit time, a transition also waits for the end of a play of the current clip: a clip that
// does not loop must have played to its end (and stays eligible afterwards); a looping clip is
// eligible in the advance in which it completes a loop. A clip without frames counts as played.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace kilat {

/// One test of a transition: a boolean is true or false, a number is greater or less than a value.
struct AnimatorCondition {
  enum class Test { IsTrue, IsFalse, Greater, Less };
  std::string parameter;
  Test test = Test::IsTrue;
  float threshold = 0;

  static AnimatorCondition is_true(std::string parameter) {
    return {std::move(parameter), Test::IsTrue, 0};
  }
  static AnimatorCondition is_false(std::string parameter) {
    return {std::move(parameter), Test::IsFalse, 0};
  }
  static AnimatorCondition greater(std::string parameter, float value) {
    return {std::move(parameter), Test::Greater, value};
  }
  static AnimatorCondition less(std::string parameter, float value) {
    return {std::move(parameter), Test::Less, value};
  }
};

/// Whether a transition waits for the end of a play of the current clip.
enum class ExitTime { Off, On };

class AnimatorController {
 public:
  enum class ParameterKind { Bool, Float };
  struct Parameter {
    std::string name;
    ParameterKind kind;
    float initial;  // a boolean is 0 or 1
  };
  struct State {
    std::string name;
    AnimationClip clip;
  };
  struct Condition {
    std::size_t parameter;
    AnimatorCondition::Test test;
    float threshold;
  };
  struct Transition {
    std::size_t from;  // kAnyState for a transition from any state
    std::size_t to;
    std::vector<Condition> conditions;
    bool exit_time;
  };
  /// "Not found" for find_parameter and find_state.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kAnyState = kNone;

  // Building. A mistake (a name used twice, an unknown state or parameter, a condition of the
  // wrong kind) logs one line and leaves that piece out.

  /// Declares a boolean parameter with its first value.
  AnimatorController& add_bool(std::string name, bool initial = false);
  /// Declares a number parameter with its first value.
  AnimatorController& add_float(std::string name, float initial = 0);
  /// Adds a state; the first one added is the default unless set_default_state names another.
  AnimatorController& add_state(std::string name, AnimationClip clip);
  /// The state that every Animator is in from the moment it is made.
  AnimatorController& set_default_state(std::string_view name);
  /// A transition from one state to another when every condition holds.
  AnimatorController& add_transition(std::string_view from, std::string_view to,
                                     const std::vector<AnimatorCondition>& conditions = {},
                                     ExitTime exit_time = ExitTime::Off);
  /// A transition from whatever state is current (except `to` itself).
  AnimatorController& add_transition_from_any(std::string_view to,
                                              const std::vector<AnimatorCondition>& conditions = {},
                                              ExitTime exit_time = ExitTime::Off);

  // Reading.
  [[nodiscard]] std::size_t find_parameter(std::string_view name) const;
  [[nodiscard]] std::size_t find_state(std::string_view name) const;
  [[nodiscard]] const std::vector<Parameter>& parameters() const { return parameters_; }
  [[nodiscard]] const std::vector<State>& states() const { return states_; }
  [[nodiscard]] const std::vector<Transition>& transitions() const { return transitions_; }
  /// The default state's position in states(); 0 also when there is no state at all.
  [[nodiscard]] std::size_t default_state() const { return default_state_; }
  /// The transitions that the state can take, as positions in transitions() in the order they
  /// were added: its own and those from any state that lead elsewhere.
  [[nodiscard]] std::span<const std::size_t> transitions_from(std::size_t state) const {
    return outgoing_[state].transitions;
  }
  /// True when one of the state's transitions waits for the end of a play of its clip.
  [[nodiscard]] bool waits_for_exit(std::size_t state) const { return outgoing_[state].exit_time; }
  /// Whether every condition of the transition holds for these parameter values.
  [[nodiscard]] static bool conditions_hold(const Transition& transition,
                                            std::span<const float> values);

 private:
  AnimatorController& add_parameter(std::string name, ParameterKind kind, float initial);
  AnimatorController& add_transition_at(std::size_t from, std::string_view from_name,
                                        std::string_view to,
                                        const std::vector<AnimatorCondition>& conditions,
                                        ExitTime exit_time);
  /// Lists the transition among those the state can take, if it is one of them.
  void offer(std::size_t transition, std::size_t state);

  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  // By state, kept as transitions are added so that an advance tests only the ones it can take.
  struct Outgoing {
    std::vector<std::size_t> transitions;
    bool exit_time = false;
  };
  std::vector<Outgoing> outgoing_;
  std::size_t default_state_ = 0;
};

}  // namespace kilat
