/*
 * Resolves handles through their world: get() passes the whole handle to World::live, and
 * operator->() turns a null answer into a LookupError whose text depends on why the handle is
 * empty.
 */
#include "platform/core/obj.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kilat {

Obj::Obj(GameObject& object)
    : world_(object.world_), index_(object.index_), generation_(object.generation_) {}

Obj::Obj(GameObject* object) {
  if (object != nullptr) *this = Obj(*object);
}

GameObject* Obj::get() const noexcept {
  return world_ == nullptr ? nullptr : world_->live(*this);
}

GameObject* Obj::operator->() const {
  if (GameObject* object = get()) return object;
  // Generation 0 with a world set is what missing() builds, so index_ is a name id here.
  if (world_ != nullptr && generation_ == 0)
    throw LookupError("\"" + world_->missing_name(index_) + "\" not found");
  throw LookupError(world_ == nullptr ? "no object set" : "object no longer exists");
}

Obj Obj::missing(World& world, std::uint32_t name_id) {
  Obj handle;
  handle.world_ = &world;
  handle.index_ = name_id;
  handle.generation_ = 0;
  return handle;
}

}  // namespace kilat
