#include "platform/os/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kilat {
namespace {

std::string mebibytes(std::size_t bytes) {
  return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

bool read_regular_file(const std::string& path, std::size_t limit, std::string& text,
                       std::string& error) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    error = "cannot read " + path + ": " + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    error = path + " is a folder, not a file";
    ok = false;
  } else if (!S_ISREG(st.st_mode)) {
    error = path + " is not a regular file (a FIFO, a device or a socket)";
    ok = false;
  } else if (static_cast<std::size_t>(st.st_size) > limit) {
    error = path + " is over " + mebibytes(limit) + ", more than any input file needs";
    ok = false;
  }
  text.clear();
  // Read one byte past the limit: a file that grows while it is read is caught as well.
  char buffer[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + path + ": " + std::strerror(errno);
      ok = false;
    } else if (n == 0) {
      break;
    } else if (text.size() + static_cast<std::size_t>(n) > limit) {
      error = path + " is over " + mebibytes(limit) + ", more than any input file needs";
      ok = false;
    } else {
      text.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!ok) text.clear();
  return ok;
}

}  // namespace kilat
