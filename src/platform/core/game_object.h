#pragma once
// A scene object: name, tag, layer, active flag, a transform relative to its parent, ordered
// children and components. Objects are created and destroyed only through their World.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/lookup_error.h"
#include "platform/core/math.h"
#include "platform/core/obj.h"
#include "platform/core/world_pose.h"

namespace kilat {

class Script;
struct Contact;

/// Bits of the engine's calls that a script answers: the contact events in the order of
/// World::ContactKind, then the rest. The engine makes no call that nobody answers.
namespace handlers {
inline constexpr std::uint8_t kTriggerBegin = 1, kTriggerContinue = 2, kTriggerEnd = 4,
                              kCollisionBegin = 8, kBecameInvisible = 16, kFrameStep = 32,
                              kPhysicsStep = 64;
}

namespace detail {
// One address per type: the key of the typed-lookup cache.
template <class T>
inline constexpr char kTypeKey = 0;
// Which of the engine's calls the script class answers, seen from whether it overrides each.
template <class T>
constexpr std::uint8_t handlers_of() {
  using ContactHandler = void (Script::*)(const Contact&);
  using Handler = void (Script::*)();
  using namespace handlers;
  return (std::is_same_v<decltype(&T::trigger_begin), ContactHandler> ? 0 : kTriggerBegin) |
         (std::is_same_v<decltype(&T::trigger_continue), ContactHandler> ? 0 : kTriggerContinue) |
         (std::is_same_v<decltype(&T::trigger_end), ContactHandler> ? 0 : kTriggerEnd) |
         (std::is_same_v<decltype(&T::collision_begin), ContactHandler> ? 0 : kCollisionBegin) |
         (std::is_same_v<decltype(&T::became_invisible), Handler> ? 0 : kBecameInvisible) |
         (std::is_same_v<decltype(&T::frame_step), Handler> ? 0 : kFrameStep) |
         (std::is_same_v<decltype(&T::physics_step), Handler> ? 0 : kPhysicsStep);
}
void set_handlers(Script& script, std::uint8_t handlers);
}  // namespace detail

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] World& world() const { return *world_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  void set_name(std::string name);
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  /// Physics layer 0..31; colliders and queries filter by it.
  [[nodiscard]] int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  [[nodiscard]] bool active_self() const { return active_; }
  /// Active itself and every parent up the chain. Kept until any object's active flag or parent
  /// changes: scripts, animators and the physics bridge ask it of hundreds of objects a frame.
  [[nodiscard]] bool active() const {
    return active_epoch_ == *activity_epoch_ ? active_memo_ : refresh_active();
  }
  void set_active(bool active);
  /// Marked for destruction at the end of this frame.
  [[nodiscard]] bool destroy_pending() const { return destroy_pending_; }
  /// Survives scene loads.
  void keep_across_scenes() { survives_scene_load_ = true; }
  [[nodiscard]] bool survives_scene_load() const { return survives_scene_load_; }

  // Transform. Rotation is Euler degrees; the plane uses z, x and y are kept for scripts.
  Vec3 local_position;
  Vec3 local_rotation;
  Vec3 local_scale{1, 1, 1};

  [[nodiscard]] Vec3 position() const {
    return parent_ == nullptr ? local_position : position_below_parent();
  }
  void set_position(Vec3 world_position);
  [[nodiscard]] Vec3 rotation() const;
  void set_rotation(Vec3 world_rotation);
  /// The product of the scales up the parent chain.
  [[nodiscard]] Vec3 lossy_scale() const;
  /// Moves along the object's own axes (its world rotation), without its scale.
  void translate(Vec3 delta);
  /// Moves along the world axes.
  void translate_world(Vec3 delta);
  /// Moves `distance` along the world line from here toward `target` (past it when nearer), as
  /// translate_world(normalized(target - position()) * distance) does, finding the parent's pose
  /// once; answers the new world position.
  Vec3 move_toward(Vec3 target, float distance);
  /// A point in this object's space, in world coordinates.
  [[nodiscard]] Vec3 transform_point(Vec3 local) const;
  /// A world point in this object's space.
  [[nodiscard]] Vec3 inverse_transform_point(Vec3 world_point) const;

  [[nodiscard]] GameObject* parent() const { return parent_; }
  /// Re-parents; with keep_world the world position, rotation and scale stay as they are.
  void set_parent(GameObject* parent, bool keep_world = true);
  [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
  [[nodiscard]] std::size_t child_count() const { return children_.size(); }
  /// The child at `index`; LookupError when there is none.
  [[nodiscard]] GameObject& child(std::size_t index) const;
  /// A direct child by exact name (any active state); an empty handle naming it when missing.
  [[nodiscard]] Obj find_child(std::string_view name) const;

  /// Adds a component; its on_attach runs at once (scripts get their "loaded" step from World).
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_base_of_v<Script, T>) detail::set_handlers(ref, detail::handlers_of<T>());
    attach(std::move(component));
    return ref;
  }
  /// The first component of type T; LookupError when there is none.
  template <class T>
  T* get() const {
    // Inline only the answer kept for the type asked last; the rest stays out of every caller.
    if (last_lookup_.first == &detail::kTypeKey<T> && last_lookup_.second != nullptr)
      return static_cast<T*>(last_lookup_.second);
    return found_or_thrown<T>();
  }
  /// The first component of type T that is not marked for removal, or nullptr. Remembered per
  /// type until a component is added or removed, so that repeated lookups cast nothing.
  template <class T>
  T* try_get() const {
    const void* key = &detail::kTypeKey<T>;
    // The last type asked is tested first: a hundred bats asking the hero for one type in a row
    // find it there.
    if (last_lookup_.first == key) return static_cast<T*>(last_lookup_.second);
    for (const auto& lookup : lookups_)
      if (lookup.first == key) {
        last_lookup_ = lookup;
        return static_cast<T*>(lookup.second);
      }
    T* found = nullptr;
    for (const auto& c : components_)
      if (!c->removal_pending_)
        if ((found = dynamic_cast<T*>(c.get())) != nullptr) break;
    lookups_.emplace_back(key, found);
    last_lookup_ = lookups_.back();
    return found;
  }
  /// Every component of type T, in the order they were added.
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    return out;
  }
  /// The first component of type T that exists, even if it is marked for removal at the end of
  /// this frame (a body removed this frame still moves the object until then), or nullptr.
  template <class T>
  T* existing() const {
    for (const auto& c : components_)
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
  }
  /// True when the component is still attached here (not removed).
  [[nodiscard]] bool holds(const Component* component) const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
    return components_;
  }
  /// Its scripts in the order they were added, those marked for removal included.
  [[nodiscard]] const std::vector<Script*>& scripts() const { return scripts_; }
  /// True when some script here answers one of the calls in `kinds` (handlers bits).
  [[nodiscard]] bool answers(std::uint8_t kinds) const { return (handlers_ & kinds) != 0; }

 private:
  GameObject(World& world, std::string name);
  void attach(std::unique_ptr<Component> component);
  void add_script(Script& script);
  void remove_script(const Component& component);
  void forget_lookups() const {
    lookups_.clear();
    last_lookup_ = {};
  }
  [[noreturn]] void throw_missing_component(const std::type_info& type) const;
  // Kept out of line, so that get() stays small enough to inline into every script.
  template <class T>
  [[gnu::noinline]] T* found_or_thrown() const {
    if (T* found = try_get<T>()) return found;
    throw_missing_component(typeid(T));
  }
  bool refresh_active() const;
  [[nodiscard]] Vec3 position_below_parent() const;
  // move_toward below a parent chain that turns or scales.
  Vec3 move_toward_turned(Vec3 target, float distance);

  World* world_;
  const std::uint64_t* activity_epoch_;  // the world's, bumped whenever activity may change
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
  std::uint64_t serial_ = 0;  // creation order
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroy_pending_ = false;
  bool retired_ = false;           // detached at this frame's end, about to be freed
  bool retired_children_ = false;  // its children list was swept of retired ones this sweep
  bool survives_scene_load_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Script*> scripts_;
  std::uint8_t handlers_ = 0;                                   // of all its scripts
  mutable std::vector<std::pair<const void*, void*>> lookups_;  // type key, try_get's answer
  mutable std::pair<const void*, void*> last_lookup_{};         // the last of them asked
  // The world pose kept while a PoseMemo is open, valid for the epoch it was found in.
  mutable std::uint64_t pose_epoch_ = 0;
  mutable WorldPose pose_memo_;
  // active() kept until any object's active flag or parent changes.
  mutable std::uint64_t active_epoch_ = 0;
  mutable bool active_memo_ = false;
  friend class World;
  friend class PoseMemo;
  friend class Obj;
};

}  // namespace kilat
