#include "platform/backend/alsa_quiet.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace kilat {

#if defined(__linux__)
namespace {

// ALSA's error handler: printf-like, which is why it takes C's variable arguments.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void say_nothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                 const char* /*fmt*/, ...) {}

}  // namespace

void quiet_alsa_errors() {
  // The same library SDL opens later; it stays loaded, so the handler stays set.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&say_nothing);
}
#else
void quiet_alsa_errors() {}
#endif

}  // namespace kilat
