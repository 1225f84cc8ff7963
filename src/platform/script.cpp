/*
 * Registers an attached script with its world; messages default to none.
 */
#include "platform/script.h"

namespace kilat {

const MessageTable& Script::messages() const {
  static const MessageTable kNone{};
  return kNone;
}

void Script::on_attach() {
  world().register_script(*this);
}

}  // namespace kilat
