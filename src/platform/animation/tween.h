#pragma once
// Tweens: move, scale, rotate or shake a scene object from or to values over a time, with a delay
// and an ease, in scaled time (they stand still at time scale 0), run by TweenSystem::advance after
// the timed routines of each frame.
//
// The rules, in the order a tween lives them:
// - Kinds: Move sets the world position, Scale the local scale, Rotate the local Euler rotation in
//   degrees (straight from value to value, no wrapping), Shake the world position.
// - Values are given per axis; an axis not given is left as it is, whatever moves it.
// - Only one tween of a kind acts on an object. A new one replaces the running one (which ends
//   without its completion message) unless both are identical: same kind and direction, same
//   values, time, delay, ease and completion; then the new one is dropped and the running one goes
//   on. A running one includes one that still waits out its delay.
// - "to": the start values are the object's values when the tween begins acting, after its delay.
// - "from": the object takes the from-values at once, when the tween is made (so that a delayed
//   title or thunder strike does not show its place before it moves), and returns to the values it
//   had at that moment.
// - A tween of time 0 and no delay takes its end values at once; its completion follows at the
//   next advance, also at time scale 0.
// - Shake: random offsets within ±amount on each axis, dying down linearly over the time (the ease
//   is not used), around the position the object had when the shake began; it ends exactly there,
//   and a shake that is replaced first puts its object back there.
// - A tween stands still while its object is inactive.
// - At its end a tween sends its completion message, with its number if one was given (as a
//   number), to the completion target. Nothing is sent when there is no message or the target is
//   gone (or marked for destruction). A tween whose object is destroyed (or marked for
//   destruction) ends silently.
#include <optional>
#include <string>

#include "platform/animation/ease.h"
#include "platform/core/math.h"
#include "platform/core/obj.h"

namespace kilat {

/// Values per axis: `{.x = 0, .y = 0}` leaves z alone. (Every field has an initializer so that
/// designated initializers may leave fields out without a warning.)
struct Axes {
  std::optional<float> x{}, y{}, z{};
  friend bool operator==(const Axes&, const Axes&) = default;
};

struct TweenOptions {
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  /// The object that receives the completion message.
  Obj complete_target{};
  /// Empty: no completion message.
  std::string complete_message{};
  /// The completion message's number; integers arrive as numbers.
  std::optional<float> complete_arg{};
  friend bool operator==(const TweenOptions&, const TweenOptions&) = default;
};

enum class TweenKind { Move, Scale, Rotate, Shake };
enum class TweenDirection { To, From };

// Each of these raises LookupError when the target is gone, like any use of a missing object.
namespace tween {

/// Moves the object's world position to the given values.
void move_to(Obj target, Axes to, TweenOptions options = {});
/// Puts the object's world position at the given values at once and moves it back.
void move_from(Obj target, Axes from, TweenOptions options = {});
/// Scales the object's local scale to the given values.
void scale_to(Obj target, Axes to, TweenOptions options = {});
/// Sets the object's local scale to the given values at once and scales it back.
void scale_from(Obj target, Axes from, TweenOptions options = {});
/// Rotates the object's local rotation (degrees) to the given values.
void rotate_to(Obj target, Axes to, TweenOptions options = {});
/// Sets the object's local rotation (degrees) to the given values at once and rotates it back.
void rotate_from(Obj target, Axes from, TweenOptions options = {});
/// Shakes the object's world position by up to `amount` on each axis, ending where it began.
void shake_position(Obj target, Vec3 amount, TweenOptions options = {});

}  // namespace tween
}  // namespace kilat
