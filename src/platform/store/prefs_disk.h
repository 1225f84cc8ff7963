#pragma once
// The calls through which the preference store reads its files, names them and times its
// write-outs, in one table so that tests can make any of them fail or take time. The defaults
// are the plain system calls and the steady clock; every member must be set.
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>

namespace kilat {

struct PrefsDisk {
  /// open(2): a descriptor, or -1 with errno set.
  std::function<int(const char* path, int flags)> open;
  /// read(2): bytes read, 0 at the end, or -1 with errno set.
  std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
  /// fstat(2): 0, or -1 with errno set.
  std::function<int(int fd, struct stat* info)> fstat;
  /// link(2): 0, or -1 with errno set (a browser's file system has no hard links).
  std::function<int(const char* from, const char* to)> link;
  /// rename(2): 0, or -1 with errno set.
  std::function<int(const char* from, const char* to)> rename;
  /// The clock that measures write-outs, and paces them when the main thread writes.
  std::function<std::chrono::steady_clock::time_point()> now;
  /// Waits between attempts to read a file that failed for a reason that may pass.
  std::function<void(std::chrono::milliseconds)> pause;
};

/// The real file system and clock.
PrefsDisk system_prefs_disk();

}  // namespace kilat
