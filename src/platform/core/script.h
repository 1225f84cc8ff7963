#pragma once
// The base of every game script. The engine calls, in this order of life: loaded (at creation),
// start (before the first physics or frame step), then frame_step every frame and physics_step
// every physics step, the contact events after each physics step, and became_invisible when the
// object's renderer leaves every camera's view.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/message.h"
#include "platform/core/routine.h"
#include "platform/core/script_fields.h"
#include "platform/core/world.h"
#include "platform/physics/contact.h"

namespace kilat {

class Script : public Component {
 public:
  virtual void loaded() {}
  virtual void start() {}
  virtual void frame_step() {}
  virtual void physics_step() {}
  virtual void trigger_begin(const Contact& /*contact*/) {}
  virtual void trigger_continue(const Contact& /*contact*/) {}
  virtual void trigger_end(const Contact& /*contact*/) {}
  virtual void collision_begin(const Contact& /*contact*/) {}
  virtual void became_invisible() {}

  /// The operations this script receives by message; KILAT_MESSAGES declares them.
  [[nodiscard]] virtual const MessageTable& messages() const;
  /// The fields this script shows in the scene dump; KILAT_FIELDS declares them.
  [[nodiscard]] virtual const FieldTable& fields() const;
  [[nodiscard]] bool started() const { return started_; }

 protected:
  // Shorthands for the calls that every script makes.
  Obj find(std::string_view name) const { return world().find(name); }
  bool send(Obj target, std::string_view message, MsgArg arg = {},
            Receiver need = Receiver::Required) const {
    return world().send(target, message, arg, need);
  }
  Obj create(const Template& from, Vec3 position, Vec3 rotation = {}) const {
    return world().create(from, position, rotation);
  }
  void destroy(Obj target) const { world().destroy(target); }
  Time& time() const { return world().time(); }
  Input& input() const { return world().input(); }
  Random& random() const { return world().random(); }

  void on_attach() override;
  /// Ends the script's waiting routines; a script that overrides it calls this one too.
  void on_detach() override;

 private:
  bool started_ = false;
  std::uint8_t handlers_ = 0;  // handlers bits of the calls it overrides
  RoutineList waiting_routines_;
  friend class World;
  friend class RoutineScheduler;
  friend class GameObject;
  friend void detail::set_handlers(Script& script, std::uint8_t handlers);
};

}  // namespace kilat
