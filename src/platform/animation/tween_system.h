#pragma once
// The tweens of one world (rules in tween.h). Tweens sit in one vector, in the order they were
// made, with an index by (object, kind) so that finding the running tween of a kind costs one hash
// lookup however many tweens run. Advancing allocates nothing once the vector has grown.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/animation/tween.h"

namespace kilat {

class GameObject;
class World;

class TweenSystem {
 public:
  explicit TweenSystem(World& world);
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  ~TweenSystem();

  /// Starts a tween of `target`; `values` are the to- or from-values, or a shake's amount.
  /// Raises LookupError when the target is gone.
  void start(Obj target, TweenKind kind, TweenDirection direction, Axes values,
             TweenOptions options);
  /// Advances every tween by scaled seconds and sends completion messages. Tweens started
  /// meanwhile (by a completion message) first advance in the next call.
  void advance(float seconds);

  /// True while a tween of this kind runs on the object (its delay included).
  [[nodiscard]] bool is_running(Obj target, TweenKind kind) const;
  /// Tweens not yet ended.
  [[nodiscard]] std::size_t running_count() const { return index_.size(); }

 private:
  struct Tween {
    Obj object;
    // The object's address, the index key: compared only, as it may dangle once the object is gone.
    const GameObject* key = nullptr;
    TweenKind kind = TweenKind::Move;
    TweenDirection direction = TweenDirection::To;
    Axes values;
    TweenOptions options;
    Vec3 from;  // the values at the beginning of the motion (a shake's centre)
    Vec3 to;    // the values at its end
    float elapsed = 0;
    bool begun = false;
    bool at_end = false;  // the end values are in place (a tween of time 0)
    bool ended = false;
  };
  struct Key {
    const GameObject* object;
    TweenKind kind;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return std::hash<const void*>{}(k.object) ^ (static_cast<std::size_t>(k.kind) << 1);
    }
  };

  void begin(Tween& tween, GameObject& object);
  void apply(Tween& tween, GameObject& object, float fraction);
  void finish(std::size_t i, GameObject& object);
  /// Ends a tween without its completion message; a shake under way goes back to its centre.
  void stop(Tween& tween);
  void compact();

  World& world_;
  std::vector<Tween> tweens_;
  std::unordered_map<Key, std::size_t, KeyHash> index_;  // every tween not ended, by position
  bool has_ended_ = false;
};

}  // namespace kilat
