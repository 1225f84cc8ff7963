#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/animation_system.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/os/log.h"
#include "platform/render/sprite_renderer.h"

namespace kilat {
namespace {

// Summed frame times fall a hair short of round values; this much counts as
// there.
constexpr double kSlack = 1e-6;
constexpr double kNever = std::numeric_limits<double>::infinity();

const char* kind_name(AnimatorController::ParameterKind kind) {
  return kind == AnimatorController::ParameterKind::Bool ? "boolean" : "number";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  values_.reserve(controller_->parameters().size());
  for (const AnimatorController::Parameter& p : controller_->parameters())
    values_.push_back(p.initial);
  named_by_.assign(values_.size(), nullptr);
  enter(controller_->default_state());
}

std::size_t Animator::find(std::string_view name) const {
  // Scripts name parameters by the same constants frame after frame: the text last found at a
  // place is tried there first, and still compared, since a caller's buffer may be reused.
  const auto& parameters = controller_->parameters();
  for (std::size_t p = 0; p < named_by_.size(); ++p)
    if (named_by_[p] == name.data() && parameters[p].name == name) return p;
  const std::size_t found = controller_->find_parameter(name);
  if (found != AnimatorController::kNone) named_by_[found] = name.data();
  return found;
}

std::size_t Animator::parameter(std::string_view name,
                                AnimatorController::ParameterKind kind) const {
  const std::size_t found = find(name);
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
  if (p != AnimatorController::kNone) write(p, value ? 1.0f : 0.0f);
}

void Animator::write(std::size_t parameter, float value) {
  // Scripts write the same values frame after frame; only a change can open a transition.
  if (values_[parameter] == value) return;
  values_[parameter] = value;
  quiet_until_ = -kNever;
}

bool Animator::get_bool(std::string_view name) const {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Bool);
  return p != AnimatorController::kNone && values_[p] != 0;
}

void Animator::set_float(std::string_view name, float value) {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Float);
  if (p != AnimatorController::kNone) write(p, value);
}

float Animator::get_float(std::string_view name) const {
  const std::size_t p = parameter(name, AnimatorController::ParameterKind::Float);
  return p != AnimatorController::kNone ? values_[p] : 0.0f;
}

bool Animator::is_state(std::string_view name) const {
  const auto& states = controller_->states();
  return state_ < states.size() && states[state_].name == name;
}

const std::string& Animator::current_state() const {
  static const std::string kNoState;
  const auto& states = controller_->states();
  return state_ < states.size() ? states[state_].name : kNoState;
}

float Animator::normalized_time() const {
  const AnimationClip* c = clip();
  const double length = c != nullptr ? c->length() : 0.0;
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

void Animator::enter(std::size_t state) {
  state_ = state;
  state_time_ = 0;
  quiet_until_ = -kNever;
  const auto& states = controller_->states();
  clip_ = state < states.size() ? &states[state].clip : nullptr;
  outgoing_ =
      clip_ != nullptr ? controller_->transitions_from(state) : std::span<const std::size_t>{};
  waits_ = clip_ != nullptr && controller_->waits_for_exit(state);
  const AnimationClip* c = clip_;
  loops_ = c != nullptr && c->length() > 0 ? std::floor(kSlack / c->length()) : 0;
}

void Animator::step() {
  if (clip_ == nullptr) {  // no states: nothing ever changes
    quiet_until_ = kNever;
    return;
  }
  const AnimationClip& c = *clip_;
  const bool ended = waits_ && play_ended(c);
  for (const std::size_t i : outgoing_) {
    const AnimatorController::Transition& t = controller_->transitions()[i];
    if (t.exit_time && !ended) continue;
    if (!AnimatorController::conditions_hold(t, values_)) continue;
    enter(t.to);
    show_frame();
    return;
  }
  if (c.frames.empty()) {  // a play without frames has always ended: nothing more to wait for
    quiet_until_ = kNever;
    return;
  }
  const AnimationClip::Span span = c.frame_span(state_time_);
  show(c.frames[span.frame]);
  quiet_until_ = span.holds_until;
  if (waits_ && !ended) quiet_until_ = std::min(quiet_until_, play_ends_after(c));
  // Without a renderer to show it yet, look again next time.
  if (shown_ == nullptr) quiet_until_ = -kNever;
}

bool Animator::play_ended(const AnimationClip& c) {
  const double length = c.length();
  if (length == 0) return true;
  if (!c.loop) return state_time_ + kSlack >= length;
  // Time short of quiet_until_ completes no play, so loops_ still counts the plays completed
  // before this advance.
  const double loops = floor_of_positive((state_time_ + kSlack) / length);
  const bool completed = loops > loops_;
  loops_ = loops;
  return completed;
}

double Animator::play_ends_after(const AnimationClip& c) const {
  // A thousandth of a play early, as for frames: far above the rounding.
  const double plays = c.loop ? loops_ + 1 - 1e-3 : 1 - 1e-3;
  return plays * c.length() - kSlack;
}

void Animator::show_frame() {
  if (const Sprite* frame = current_frame()) show(*frame);
}

void Animator::show(const Sprite& frame) {
  if (&frame == shown_) return;
  if (auto* renderer = object().try_get<SpriteRenderer>()) {
    renderer->sprite = frame;
    shown_ = &frame;
  }
}

void Animator::on_attach() {
  world().animation().add(*this);
  show_frame();
}

void Animator::on_detach() {
  world().animation().remove(*this);
}

}  // namespace kilat
