/*
 * Defines the members that need complete GameObject and World types, which component.h only
 * declares, and makes type names readable for messages.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/lookup_error.h"
#include "platform/core/world.h"
#include "platform/physics/contact.h"

namespace kilat {

World& Component::world() const {
  return owner_->world();
}

void Component::set_enabled(bool enabled) {
  // Setting the same value again does not call the hook, which sees the new flag already stored.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  on_enabled_changed();
}

const std::string& Contact::other_name() const {
  return other->name();
}
const std::string& Contact::other_tag() const {
  return other->tag();
}

std::string type_name_of(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, so the result is released with free.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string out = status == 0 && name ? name.get() : type.name();
  // Only a leading namespace is cut: kilat::Canvas becomes Canvas.
  if (out.rfind("kilat::", 0) == 0) out.erase(0, 7);
  return out;
}

}  // namespace kilat
