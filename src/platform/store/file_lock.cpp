#include "platform/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include "platform/web/store_lock.h"
#endif

namespace kilat {

FileLock::FileLock(std::string path) : path_(std::move(path)) {
  // O_NOFOLLOW: a link at the lock's name, even one to nothing, is not ours to create through.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = std::error_code(errno, std::generic_category()).message();
    return;
  }
  int rc = 0;
  do {
#ifdef __EMSCRIPTEN__
    rc = web::flock_in_page(fd_, LOCK_EX | LOCK_NB);
#else
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
#endif
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::kHeld;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::kHeldByOther;
  } else {
    error_ = std::error_code(errno, std::generic_category()).message();
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace kilat
