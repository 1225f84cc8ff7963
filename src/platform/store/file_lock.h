#pragma once
// An exclusive lock on a lock file, so that a second running copy of the game cannot write
// the same files. It is flock() on a descriptor of its own: two locks on one path conflict
// even inside one process, and the kernel drops the lock when the process dies.
#include <string>

namespace kilat {

class FileLock {
 public:
  enum class State { kHeld, kHeldByOther, kUnavailable };

  /// Tries once, without waiting, to take the lock on `path`, creating the file if needed; a
  /// symbolic link there is never followed (kUnavailable).
  explicit FileLock(std::string path);
  /// Releases the lock (the lock file stays: removing it would race with a new holder).
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  /// kHeld: ours; kHeldByOther: another holder has it; kUnavailable: no lock file (see error()).
  State state() const { return state_; }
  /// Why the lock file could not be opened or locked; empty otherwise.
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  int fd_ = -1;
  State state_ = State::kUnavailable;
  std::string error_;
};

}  // namespace kilat
