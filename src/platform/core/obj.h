#pragma once
// A handle to a scene object: an index and a generation, checked on every use. A stale or empty
// handle never dereferences freed memory; using it raises a LookupError that names what is missing.
#include <cstdint>

namespace kilat {

class GameObject;
class World;

class Obj {
 public:
  Obj() = default;
  Obj(GameObject& object);  // NOLINT(google-explicit-constructor): handles stand in for objects
  Obj(GameObject* object);  // NOLINT(google-explicit-constructor)

  /// The object, or nullptr when the handle is empty or the object has been destroyed.
  [[nodiscard]] GameObject* get() const noexcept;
  /// The object; raises LookupError when there is none.
  GameObject* operator->() const;
  GameObject& operator*() const { return *operator->(); }
  /// True while the object exists (also during the frame in which it is marked for destruction).
  explicit operator bool() const noexcept { return get() != nullptr; }
  friend bool operator==(const Obj& a, const Obj& b) {
    return a.world_ == b.world_ && a.index_ == b.index_ && a.generation_ == b.generation_;
  }

  /// An empty handle that remembers the name that a lookup did not find, for the log.
  static Obj missing(World& world, std::uint32_t name_id);

 private:
  World* world_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0: empty; index_ then holds a missing-name id, if any
  friend class World;
};

}  // namespace kilat
