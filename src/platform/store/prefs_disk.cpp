/*
 * Fills the table with thin wrappers over the system calls, so errno reaches the caller untouched,
 * and with a clock that does not jump when the system time is changed.
 */
#include "platform/store/prefs_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace kilat {

PrefsDisk system_prefs_disk() {
  PrefsDisk disk;
  // No mode is passed, so the flags must not include O_CREAT.
  disk.open = [](const char* path, int flags) { return ::open(path, flags); };
  disk.read = [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); };
  disk.fstat = [](int fd, struct stat* info) { return ::fstat(fd, info); };
  disk.link = [](const char* from, const char* to) { return ::link(from, to); };
  disk.rename = [](const char* from, const char* to) { return ::rename(from, to); };
  disk.now = [] { return std::chrono::steady_clock::now(); };
  disk.pause = [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); };
  return disk;
}

}  // namespace kilat
