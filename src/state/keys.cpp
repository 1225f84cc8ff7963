#include "state/keys.h"

#include "platform/store/prefs_store.h"

namespace keys {

std::string mission_box(int n) {
  return std::string(kMissionBoxPrefix) + std::to_string(n);
}

void raise_counter(kilat::PrefsStore& store, std::string_view key) {
  // Saturates at the int32 maximum: a counter never wraps negative.
  store.set_int(key, store.has_key(key) ? kilat::saturating_add(store.get_int(key), 1) : 1);
}

}  // namespace keys
