/*
 * Passes the marker's loss of visibility on to its parent chunk.
 */
#include "world/sc_level_end.h"

#include "state/names.h"

using namespace kilat;

void sc_level_end::became_invisible() {
  send(object().parent(), messages::kHilangkanLevel, {}, Receiver::Optional);
}
