/*
 * Runs the tweens of one world. start() turns a request into a Tween record, ends or keeps a
 * running one of the same object and kind, and enters the new one in the vector and the index.
 * advance() adds the frame's seconds to each record, calls begin() once the delay is over, then
 * apply() on the way or finish() at the end. Ended records are only marked, and leave the index at
 * once; compact() removes them after the loop, so positions hold while it runs.
 */
#include "platform/animation/tween_system.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kilat {
namespace {

float& axis(Vec3& v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
const std::optional<float>& axis(const Axes& a, int i) {
  return i == 0 ? a.x : i == 1 ? a.y : a.z;
}

// Move and Shake share the world position but have separate index keys, so both can act on one
// object at the same time.
Vec3 read(TweenKind kind, const GameObject& object) {
  switch (kind) {
    case TweenKind::Scale:
      return object.local_scale;
    case TweenKind::Rotate:
      return object.local_rotation;
    case TweenKind::Move:
    case TweenKind::Shake:
      break;
  }
  return object.position();
}

/// Writes the given axes of `value`; the others keep what the object has now.
void write(TweenKind kind, GameObject& object, const Axes& given, Vec3 value) {
  // Reads afresh on each write, so that an axis not given keeps what another mover has set since
  // the last frame.
  Vec3 v = read(kind, object);
  for (int i = 0; i < 3; ++i)
    if (axis(given, i)) axis(v, i) = axis(value, i);
  switch (kind) {
    case TweenKind::Scale:
      object.local_scale = v;
      return;
    case TweenKind::Rotate:
      object.local_rotation = v;
      return;
    case TweenKind::Move:
    case TweenKind::Shake:
      object.set_position(v);
      return;
  }
}

/// The present values with the given axes replaced.
Vec3 with_given(Vec3 present, const Axes& given) {
  for (int i = 0; i < 3; ++i)
    if (const auto& g = axis(given, i)) axis(present, i) = *g;
  return present;
}

}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {}

TweenSystem::~TweenSystem() = default;

void TweenSystem::start(Obj target, TweenKind kind, TweenDirection direction, Axes values,
                        TweenOptions options) {
  GameObject& object = *target;
  if (kind == TweenKind::Shake) direction = TweenDirection::To;
  // The negated test also turns NaN into 0. Clamping comes before the comparison below, as a
  // running tween holds clamped options.
  if (!(options.time > 0)) options.time = 0;
  if (!(options.delay > 0)) options.delay = 0;

  if (auto it = index_.find(Key{&object, kind}); it != index_.end()) {
    Tween& running = tweens_[it->second];
    // The index knows only an address, which a later object may reuse, so the handle is compared
    // as well.
    if (running.object == target && running.direction == direction && running.values == values &&
        running.options == options)
      return;
    // Must come before the reads below: a replaced shake first returns to its centre, or the new
    // tween would start from a random offset. It also frees the key, without which the emplace
    // below would insert nothing.
    stop(running);
  }

  Tween tween;
  tween.object = target;
  tween.key = &object;
  tween.kind = kind;
  tween.direction = direction;
  tween.values = values;
  tween.options = std::move(options);
  // With the object at (5, 2, 0) and from-values {.x = 0}, `to` is (5, 2, 0) and `from` is (0, 2,
  // 0): x jumps to 0 now and travels back to 5.
  if (direction == TweenDirection::From) {
    tween.to = read(kind, object);
    tween.from = with_given(tween.to, values);
    write(kind, object, values, tween.from);
    tween.begun = true;
  } else if (tween.options.delay == 0) {
    begin(tween, object);
  }
  // at_end keeps finish() from writing again, so a change made to the object before the next
  // advance stays.
  if (tween.options.time == 0 && tween.options.delay == 0) {
    write(kind, object, values, tween.to);
    tween.at_end = true;
  }
  index_.emplace(Key{&object, kind}, tweens_.size());
  tweens_.push_back(std::move(tween));
}

void TweenSystem::advance(float seconds) {
  const std::size_t count = tweens_.size();  // tweens started meanwhile wait for the next call
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = tweens_[i];
    if (tween.ended) continue;
    GameObject* object = tween.object.get();
    if (object == nullptr || object->destroy_pending()) {
      // Uses the stored address, as the object itself may be gone.
      index_.erase(Key{tween.key, tween.kind});
      tween.ended = true;
      has_ended_ = true;
      continue;
    }
    if (!object->active()) continue;
    // With delay 0.5 and time 1, an elapsed 0.75 gives run 0.25, a quarter of the way.
    tween.elapsed += seconds;
    const float run = tween.elapsed - tween.options.delay;
    if (run < 0) continue;
    if (!tween.begun) begin(tween, *object);
    // Time 0 always ends here, so the division below never has a zero divisor.
    if (run >= tween.options.time) {
      finish(i, *object);
    } else if (seconds > 0) {
      // Skipped when no time passes, so a shake does not jitter at time scale 0.
      apply(tween, *object, run / tween.options.time);
    }
  }
  if (has_ended_) compact();
}

bool TweenSystem::is_running(Obj target, TweenKind kind) const {
  const GameObject* object = target.get();
  if (object == nullptr) return false;
  const auto it = index_.find(Key{object, kind});
  return it != index_.end() && tweens_[it->second].object == target;
}

void TweenSystem::begin(Tween& tween, GameObject& object) {
  tween.begun = true;
  if (tween.direction == TweenDirection::From) return;  // set up when it was made
  tween.from = read(tween.kind, object);
  // A shake's end is its centre, which finish() then writes.
  tween.to = tween.kind == TweenKind::Shake ? tween.from : with_given(tween.from, tween.values);
}

void TweenSystem::apply(Tween& tween, GameObject& object, float fraction) {
  Vec3 value = tween.from;
  if (tween.kind == TweenKind::Shake) {
    const float left = 1 - fraction;
    // Each offset is taken from the centre, not from the last position, so offsets do not add up.
    // With amount 4 at fraction 0.75 it lies within ±1.
    for (int i = 0; i < 3; ++i)
      if (const auto& amount = axis(tween.values, i))
        axis(value, i) += world_.random().range_float(-*amount, *amount) * left;
  } else {
    const float e = ease(tween.options.ease, fraction);
    value = value + (tween.to - tween.from) * e;
  }
  write(tween.kind, object, tween.values, value);
}

void TweenSystem::finish(std::size_t i, GameObject& object) {
  Tween& tween = tweens_[i];
  if (!tween.at_end) write(tween.kind, object, tween.values, tween.to);
  // The key is freed before the message is sent, so that a receiver starting the same kind on this
  // object does not meet the ended tween.
  index_.erase(Key{tween.key, tween.kind});
  tween.ended = true;
  has_ended_ = true;
  if (tween.options.complete_message.empty()) return;
  // The receiver may start tweens, which can move this one in the vector: copy what is needed.
  const Obj target = tween.options.complete_target;
  const std::string message = std::move(tween.options.complete_message);
  const MsgArg arg = tween.options.complete_arg ? MsgArg{*tween.options.complete_arg} : MsgArg{};
  const GameObject* receiver = target.get();
  if (receiver == nullptr || receiver->destroy_pending()) return;
  world_.send(target, message, arg);
}

void TweenSystem::stop(Tween& tween) {
  // A shake still in its delay has no centre recorded yet, so there is nothing to put back.
  if (tween.kind == TweenKind::Shake && tween.begun)
    if (GameObject* object = tween.object.get())
      write(tween.kind, *object, tween.values, tween.from);
  index_.erase(Key{tween.key, tween.kind});
  tween.ended = true;
  has_ended_ = true;
}

void TweenSystem::compact() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].ended) continue;
    // Survivors move down in order: with the first and third of four ended, the second goes to 0
    // and the fourth to 1. The lookup cannot miss, as a tween stays in the index until it ends.
    if (kept != i) {
      tweens_[kept] = std::move(tweens_[i]);
      index_.find(Key{tweens_[kept].key, tweens_[kept].kind})->second = kept;
    }
    ++kept;
  }
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
  has_ended_ = false;
}

namespace tween {

void move_to(Obj target, Axes to, TweenOptions options) {
  target->world().tweens().start(target, TweenKind::Move, TweenDirection::To, to,
                                 std::move(options));
}

void move_from(Obj target, Axes from, TweenOptions options) {
  target->world().tweens().start(target, TweenKind::Move, TweenDirection::From, from,
                                 std::move(options));
}

void scale_to(Obj target, Axes to, TweenOptions options) {
  target->world().tweens().start(target, TweenKind::Scale, TweenDirection::To, to,
                                 std::move(options));
}

void scale_from(Obj target, Axes from, TweenOptions options) {
  target->world().tweens().start(target, TweenKind::Scale, TweenDirection::From, from,
                                 std::move(options));
}

void rotate_to(Obj target, Axes to, TweenOptions options) {
  target->world().tweens().start(target, TweenKind::Rotate, TweenDirection::To, to,
                                 std::move(options));
}

void rotate_from(Obj target, Axes from, TweenOptions options) {
  target->world().tweens().start(target, TweenKind::Rotate, TweenDirection::From, from,
                                 std::move(options));
}

void shake_position(Obj target, Vec3 amount, TweenOptions options) {
  // An axis with no amount is not shaken at all, so it stays free for other movers.
  Axes axes;
  // An amount of (0.5, 0, 0) gives x alone. With no amount at all the tween still runs its time
  // and sends its message.
  if (amount.x != 0) axes.x = amount.x;
  if (amount.y != 0) axes.y = amount.y;
  if (amount.z != 0) axes.z = amount.z;
  target->world().tweens().start(target, TweenKind::Shake, TweenDirection::To, axes,
                                 std::move(options));
}

}  // namespace tween
}  // namespace kilat
