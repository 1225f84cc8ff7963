#pragma once
// The base of everything attached to a scene object: scripts, renderers, bodies, colliders,
// animation controllers, audio players and widgets.

namespace kilat {

class GameObject;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  [[nodiscard]] GameObject& object() const { return *owner_; }
  [[nodiscard]] World& world() const;
  /// Shown, hidden or switched off (renderers are hidden by it, scripts stop stepping).
  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Marked for removal at the end of the frame; it still exists until then.
  [[nodiscard]] bool removal_pending() const { return removal_pending_; }

 protected:
  /// Called once the component sits on its object (register with a system here).
  virtual void on_attach() {}
  /// Called just before the component is destroyed, with the object still intact.
  virtual void on_detach() {}
  /// Called when the enabled flag changes.
  virtual void on_enabled_changed() {}

 private:
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool removal_pending_ = false;
  friend class GameObject;
  friend class World;
};

}  // namespace kilat
