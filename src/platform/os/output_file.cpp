/*
 * Two ways of writing share one loop here: OutputFile keeps a descriptor open for piecewise
 * output, while write_whole_file fills a temporary and renames it into place. Neither of them
 * calls output_refusal, so asking whether a path may be replaced is up to the caller, before
 * opening. Causes travel through errno, which is why reason() is called before any other system
 * call can overwrite it.
 */
#include "platform/os/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kilat {
namespace {

std::string reason() {
  return std::strerror(errno);
}

// A bare name such as "run.log" has an empty parent path, so "." stands in for it.
std::string folder_of(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// The first bytes of a regular file, or false when they cannot be read.
bool read_head(const std::string& path, std::string& head) {
  // The path may have changed since the caller's lstat: O_NOFOLLOW fails on a link, and O_NONBLOCK
  // keeps a FIFO from blocking the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  head.assign(kOwnMarkBytes, '\0');
  std::size_t got = 0;
  bool failed = false;
  // One read may return less than asked, so this goes on until 64 bytes are in or the file ends; a
  // 10-byte file gives a 10-byte head.
  while (got < head.size()) {
    const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    failed = n < 0;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  // close() may change errno, and the caller builds its message from the read's error.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  head.resize(got);
  return !failed;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so reason() would report a stale one.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

OwnMark begins_with(std::string_view prefix) {
  // The mark owns a copy, as the viewed text may be gone by the time it is called. A prefix longer
  // than kOwnMarkBytes never matches, since the head is cut there.
  return [p = std::string(prefix)](std::string_view head) { return head.starts_with(p); };
}

std::string output_refusal(const std::string& path, const OwnMark& is_ours) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    // ENOENT also comes from a missing folder on the way, hence the separate look at the folder.
    if (errno != ENOENT) return "cannot use " + path + ": " + reason();
    const std::string folder = folder_of(path);
    struct stat fst {};
    if (::stat(folder.c_str(), &fst) != 0 || !S_ISDIR(fst.st_mode))
      return "no folder " + folder + " for " + path;
    return {};
  }
  if (S_ISLNK(st.st_mode)) return path + " is a symbolic link; name the file itself";
  if (S_ISDIR(st.st_mode)) return path + " is a folder";
  if (!S_ISREG(st.st_mode)) return path + " is not a regular file";
  if (st.st_size == 0) return {};
  std::string head;
  if (!read_head(path, head)) return "cannot read " + path + ": " + reason();
  if (!is_ours(head)) return path + " exists and was not written by kilat; it is left as it is";
  return {};
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::open(const std::string& path, bool append, std::string& error) {
  std::string ignored;
  // An earlier file is closed first and its failure dropped, so failure_ speaks only of the new
  // one.
  close(ignored);
  failure_.clear();
  const int flags =
      O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) {
    error = reason();
    return false;
  }
  struct stat st {};
  // Asked of the descriptor rather than the path, so the answer concerns what was really opened,
  // such as a FIFO that has a reader.
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file";
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0 || !failure_.empty()) return false;
  if (write_all(fd_, bytes)) return true;
  failure_ = reason();
  return false;
}

bool OutputFile::close(std::string& error) {
  if (fd_ >= 0) {
    // An earlier write failure is kept over the close's, being the first cause.
    if (::close(fd_) != 0 && failure_.empty()) failure_ = reason();
    fd_ = -1;
  }
  if (failure_.empty()) return true;
  error = failure_;
  return false;
}

bool write_whole_file(const std::string& path, std::string_view bytes, std::string& error) {
  // The temporary is in the same folder because rename() cannot cross file systems.
  const std::string temporary = path + ".kilat-tmp-" + std::to_string(::getpid());
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = reason();
    return false;
  }
  // Synced before the rename, or a crash could leave the new name on a file whose data never
  // reached the disk.
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = reason();
  // The descriptor is closed on failure too, but then the earlier reason stands.
  if (::close(fd) != 0 && ok) {
    error = reason();
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = reason();
    ok = false;
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace kilat
