/*
 * Turns the names used in scene setup into positions, so that playing the state machine works on
 * indexes. Each building call checks its names first, logs and changes nothing on a mistake, and
 * returns the controller for chaining. New states and new transitions both go through offer, which
 * keeps for each state the list of transitions it can take. A transition can name only states and
 * parameters that were added before it.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/os/log.h"

namespace kilat {
namespace {

// Linear search giving the first match. Items are only ever appended, so a position found here
// stays valid.
template <class T>
std::size_t find_named(const std::vector<T>& items, std::string_view name) {
  const auto it =
      std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return it == items.end() ? AnimatorController::kNone
                           : static_cast<std::size_t>(it - items.begin());
}

void log_build(std::string_view what) {
  log_line("animator controller: " + std::string(what));
}

}  // namespace

AnimatorController& AnimatorController::add_bool(std::string name, bool initial) {
  // Booleans are stored as 1 or 0, so one array of floats holds the values of both kinds.
  return add_parameter(std::move(name), ParameterKind::Bool, initial ? 1.0f : 0.0f);
}

AnimatorController& AnimatorController::add_float(std::string name, float initial) {
  return add_parameter(std::move(name), ParameterKind::Float, initial);
}

AnimatorController& AnimatorController::add_parameter(std::string name, ParameterKind kind,
                                                      float initial) {
  // Looked up before the name is moved from.
  if (find_parameter(name) != kNone) {
    log_build("parameter \"" + name + "\" is declared twice; the first one stays");
    return *this;
  }
  parameters_.push_back({std::move(name), kind, initial});
  return *this;
}

AnimatorController& AnimatorController::add_state(std::string name, AnimationClip clip) {
  if (find_state(name) != kNone) {
    log_build("state \"" + name + "\" is added twice; the first one stays");
    return *this;
  }
  states_.push_back({std::move(name), std::move(clip)});
  // outgoing_ runs parallel to states_ and must grow first, because offer indexes it by the new
  // state.
  outgoing_.emplace_back();
  // Only transitions from any state can match here, since one from a named state needed that state
  // to exist already.
  for (std::size_t t = 0; t < transitions_.size(); ++t) offer(t, states_.size() - 1);
  return *this;
}

AnimatorController& AnimatorController::set_default_state(std::string_view name) {
  const std::size_t state = find_state(name);
  if (state == kNone) {
    log_build("no state \"" + std::string(name) + "\" to be the default");
    return *this;
  }
  default_state_ = state;
  return *this;
}

AnimatorController& AnimatorController::add_transition(
    std::string_view from, std::string_view to, const std::vector<AnimatorCondition>& conditions,
    ExitTime exit_time) {
  const std::size_t source = find_state(from);
  if (source == kNone) {
    log_build("no state \"" + std::string(from) + "\" for a transition to \"" + std::string(to) +
              "\"");
    return *this;
  }
  return add_transition_at(source, from, to, conditions, exit_time);
}

AnimatorController& AnimatorController::add_transition_from_any(
    std::string_view to, const std::vector<AnimatorCondition>& conditions, ExitTime exit_time) {
  // kAnyState has the same value as kNone, so it skips the source lookup, where that value means
  // failure. "any state" is only text for the log.
  return add_transition_at(kAnyState, "any state", to, conditions, exit_time);
}

AnimatorController& AnimatorController::add_transition_at(
    std::size_t from, std::string_view from_name, std::string_view to,
    const std::vector<AnimatorCondition>& conditions, ExitTime exit_time) {
  const std::string which =
      "the transition from \"" + std::string(from_name) + "\" to \"" + std::string(to) + "\"";
  // Built locally and stored only once every condition has resolved, so a mistake leaves no
  // partial transition behind.
  Transition transition{from, find_state(to), {}, exit_time == ExitTime::On};
  if (transition.to == kNone) {
    log_build("no state \"" + std::string(to) + "\" for " + which);
    return *this;
  }
  for (const AnimatorCondition& c : conditions) {
    const std::size_t parameter = find_parameter(c.parameter);
    if (parameter == kNone) {
      log_build("no parameter \"" + c.parameter + "\" for " + which + "; it is left out");
      return *this;
    }
    const bool wants_bool =
        c.test == AnimatorCondition::Test::IsTrue || c.test == AnimatorCondition::Test::IsFalse;
    // True when just one side is boolean: IsTrue on a number, or Greater on a boolean.
    if (wants_bool != (parameters_[parameter].kind == ParameterKind::Bool)) {
      log_build("parameter \"" + c.parameter + "\" is of the wrong kind for " + which +
                "; it is left out");
      return *this;
    }
    transition.conditions.push_back({parameter, c.test, c.threshold});
  }
  transitions_.push_back(std::move(transition));
  // The newest transition has the highest position, so each state's list stays in the order of
  // adding, which is the order an Animator tests.
  for (std::size_t state = 0; state < states_.size(); ++state)
    offer(transitions_.size() - 1, state);
  return *this;
}

// With states 0, 1 and 2, a transition from any state to 1 is listed for 0 and 2, and one from 0
// to 1 for 0 alone. One from a named state to itself is listed too.
void AnimatorController::offer(std::size_t transition, std::size_t state) {
  const Transition& t = transitions_[transition];
  // A transition from any state never fires into the state that is already current.
  if (t.from == kAnyState ? t.to == state : t.from != state) return;
  outgoing_[state].transitions.push_back(transition);
  // One waiting transition is enough to set the flag, and later ones without exit time do not
  // clear it.
  outgoing_[state].exit_time = outgoing_[state].exit_time || t.exit_time;
}

std::size_t AnimatorController::find_parameter(std::string_view name) const {
  return find_named(parameters_, name);
}

std::size_t AnimatorController::find_state(std::string_view name) const {
  return find_named(states_, name);
}

bool AnimatorController::conditions_hold(const Transition& transition,
                                         std::span<const float> values) {
  // A transition without conditions always holds. The values must be in the order of parameters_,
  // one for each.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const Condition& c) {
                       const float v = values[c.parameter];
                       switch (c.test) {
                         case AnimatorCondition::Test::IsTrue:
                           return v != 0;
                         case AnimatorCondition::Test::IsFalse:
                           return v == 0;
                         case AnimatorCondition::Test::Greater:
                           // Both comparisons are strict: with a threshold of 0.5, a value of 0.5
                           // passes neither Greater nor Less.
                           return v > c.threshold;
                         case AnimatorCondition::Test::Less:
                           return v < c.threshold;
                       }
                       return false;
                     });
}

}  // namespace kilat
