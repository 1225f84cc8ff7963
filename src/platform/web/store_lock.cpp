/*
 * Answers from a flag on the page's Module object: only exclusive requests can fail, at once;
 * shared and unlocking ones succeed.
 */
#include "platform/web/store_lock.h"

#include <emscripten.h>
#include <sys/file.h>

#include <cerrno>

namespace kilat::web {
namespace {

EM_JS(int, store_held_elsewhere, (), { return Module['kilatStoreHeldElsewhere'] ? 1 : 0; });

}  // namespace

int flock_in_page(int /*fd*/, int operation) {
  if ((operation & LOCK_EX) != 0 && store_held_elsewhere() != 0) {
    errno = EWOULDBLOCK;
    return -1;
  }
  return 0;
}

}  // namespace kilat::web
