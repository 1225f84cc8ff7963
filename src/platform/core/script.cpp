/*
 * Gives scripts their defaults: shared empty message and field tables, registration with the world
 * on attach, and the end of their waiting routines on detach.
 */
#include "platform/core/script.h"

namespace kilat {

const MessageTable& Script::messages() const {
  static const MessageTable kNone{};
  return kNone;
}

const FieldTable& Script::fields() const {
  static const FieldTable kNone{};
  return kNone;
}

void detail::set_handlers(Script& script, std::uint8_t handlers) {
  script.handlers_ = handlers;
}

void Script::on_attach() {
  world().register_script(*this);
}

void Script::on_detach() {
  if (!waiting_routines_.empty()) world().routines().end_routines_of(*this);
}

}  // namespace kilat
