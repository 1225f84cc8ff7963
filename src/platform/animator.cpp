/*
 * Plays the states of a shared, constant controller on one object. Each Animator holds its own
 * parameter values, its current state and the time spent in it. Game code sets parameters by name;
 * advance() adds time, takes at most one transition and copies the current frame into the object's
 * SpriteRenderer. Attaching registers it with the world's AnimationSystem, and detaching removes
 * it.
 */
#include "platform/animator.h"

#include <cmath>

#include "platform/animation_system.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace kilat {
namespace {

// Summed frame times fall a hair short of round values; this much counts as
// there.
constexpr double kSlack = 1e-6;

const char* kind_name(AnimatorController::ParameterKind kind) {
  return kind == AnimatorController::ParameterKind::Bool ? "boolean" : "number";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), state_(controller_->default_state()) {
  // values_ runs parallel to the controller's parameters, so an index found by name serves both.
  values_.reserve(controller_->parameters().size());
  for (const AnimatorController::Parameter& p : controller_->parameters())
    values_.push_back(p.initial);
}

std::size_t Animator::parameter(std::string_view name,
                                AnimatorController::ParameterKind kind) const {
  // An unknown name or a wrong kind is logged and gives kNone; setters then do nothing, and
  // getters return false or 0.
  const std::size_t found = controller_->find_parameter(name);
  if (found == AnimatorController::kNone) {
    log_line("animator on \"" + object().name() + "\": no parameter \"" + std::string(name) + "\"");
  } else if (controller_->parameters()[found].kind != kind) {
    log_line("animator on \"" + object().name() + "\": parameter \"" + std::string(name) +
             "\" is not a " + kind_name(kind));
    return AnimatorController::kNone;
  }
  return found;
}

void Animator::set_bool(std::string_view name, bool value) {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Bool);
  // Booleans share the float array, as 1 and 0.
  if (p != AnimatorController::kNone) values_[p] = value ? 1.0f : 0.0f;
}

bool Animator::get_bool(std::string_view name) const {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Bool);
  return p != AnimatorController::kNone && values_[p] != 0;
}

void Animator::set_float(std::string_view name, float value) {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Float);
  if (p != AnimatorController::kNone) values_[p] = value;
}

float Animator::get_float(std::string_view name) const {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Float);
  return p != AnimatorController::kNone ? values_[p] : 0.0f;
}

bool Animator::is_state(std::string_view name) const {
  const auto& states = controller_->states();
  // The range check covers a controller without states.
  return state_ < states.size() && states[state_].name == name;
}

const std::string& Animator::current_state() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNoState;
  const auto& states = controller_->states();
  return state_ < states.size() ? states[state_].name : kNoState;
}

const AnimationClip* Animator::clip() const {
  const auto& states = controller_->states();
  return state_ < states.size() ? &states[state_].clip : nullptr;
}

float Animator::normalized_time() const {
  const AnimationClip* c = clip();
  const double length = c != nullptr ? c->length() : 0.0;
  // Not wrapped for loops: 1.5 seconds into a one-second clip gives 1.5.
  return length > 0 ? static_cast<float>(state_time_ / length) : 0.0f;
}

std::size_t Animator::frame_index() const {
  const AnimationClip* c = clip();
  return c != nullptr ? c->frame_at(state_time_) : 0;
}

const Sprite* Animator::current_frame() const {
  const AnimationClip* c = clip();
  return c != nullptr && !c->frames.empty() ? &c->frames[c->frame_at(state_time_)] : nullptr;
}

bool Animator::exit_time_reached() const {
  const AnimationClip* c = clip();
  const double length = c != nullptr ? c->length() : 0.0;
  // A state without a playable clip has nothing to wait for.
  if (length == 0) return true;
  // For a loop this holds only in the advance that passes the clip's end, for any other clip from
  // its end onwards.
  return c->loop ? loop_completed_ : state_time_ + kSlack >= length;
}

void Animator::advance(float seconds) {
  loop_completed_ = false;
  if (seconds > 0) {
    const double before = state_time_;
    state_time_ += seconds;
    // Compares whole plays before and after the step: with length 0.5, going from 0.4 to 0.6 takes
    // the count from 0 to 1.
    if (const AnimationClip* c = clip(); c != nullptr && c->loop && c->length() > 0)
      loop_completed_ = std::floor((state_time_ + kSlack) / c->length()) >
                        std::floor((before + kSlack) / c->length());
  }
  for (const AnimatorController::Transition& t : controller_->transitions()) {
    // An any-state transition is skipped when its target is already current, or it would restart
    // that state each frame while its conditions hold.
    if (t.from == AnimatorController::kAnyState ? t.to == state_ : t.from != state_) continue;
    if (t.exit_time && !exit_time_reached()) continue;
    if (!AnimatorController::conditions_hold(t, values_)) continue;
    // The first match in the controller's order wins. The new state starts at 0, without the time
    // left over from the old one.
    state_ = t.to;
    state_time_ = 0;
    break;
  }
  show_frame();
}

void Animator::show_frame() {
  const Sprite* frame = current_frame();
  // Without a frame the renderer keeps the sprite it has.
  if (frame == nullptr) return;
  if (auto* renderer = object().try_get<SpriteRenderer>()) renderer->sprite = *frame;
}

void Animator::on_attach() {
  // Shows the first frame at once rather than at the next advance.
  world().animation().add(*this);
  show_frame();
}

void Animator::on_detach() {
  world().animation().remove(*this);
}

}  // namespace kilat
