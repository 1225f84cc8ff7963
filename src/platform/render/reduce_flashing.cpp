/*
 * Pulls a flash value towards its rest value when the caller passes the stored choice in as
 * `reduced`.
 */
#include "platform/render/reduce_flashing.h"

#include "platform/store/prefs_store.h"

namespace kilat {
namespace {
constexpr float kReducedShare = 1.0f / 3.0f;
}  // namespace

bool reduce_flashing(const PrefsStore& prefs) {
  return prefs.get_int(kReduceFlashingKey) == 1;
}

// With flash 1 and rest 0.4, the reduced result is 0.4 + 0.6 / 3 = 0.6.
float soften_flash(float flash, float rest, bool reduced) {
  return reduced ? rest + (flash - rest) * kReducedShare : flash;
}

Color soften_flash(Color flash, Color rest, bool reduced) {
  return {soften_flash(flash.r, rest.r, reduced), soften_flash(flash.g, rest.g, reduced),
          soften_flash(flash.b, rest.b, reduced), soften_flash(flash.a, rest.a, reduced)};
}

}  // namespace kilat
