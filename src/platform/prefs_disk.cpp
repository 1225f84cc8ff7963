/*
 * Fills the table with lambdas that pass arguments and results straight through, so a failed
 * call's errno is still there for the caller to read.
 */
#include "platform/prefs_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <thread>

namespace kilat {

PrefsDisk system_prefs_disk() {
  PrefsDisk disk;
  disk.open = [](const char* path, int flags) { return ::open(path, flags); };
  disk.read = [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); };
  disk.fstat = [](int fd, struct stat* info) { return ::fstat(fd, info); };
  disk.now = [] { return std::chrono::steady_clock::now(); };
  disk.pause = [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); };
  return disk;
}

}  // namespace kilat
