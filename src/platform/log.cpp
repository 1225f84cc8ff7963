/*
 * Sends each line to stderr, the log file and the capture, in that order. One shared state holds
 * the outputs, and its mutex is held for the whole of each call, so lines from different threads
 * do not mix.
 */
#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace kilat {
namespace {

struct LogState {
  std::mutex mutex;  // the store's writer thread logs too
  std::FILE* file = nullptr;
  std::string path;
  long size = 0;
  long limit = kLogFileLimit;
  bool quiet = false;
  std::function<void(std::string_view)> capture;
};

LogState& state() {
  static LogState s;
  return s;
}

// The file's lines move to "<path>.1" and it starts empty; if the move fails, it starts empty all
// the same, so the size stays bounded.
void rotate(LogState& s) {
  // The caller must hold the mutex and have a file open.
  std::fclose(s.file);
  const std::string older = s.path + ".1";
  std::rename(s.path.c_str(), older.c_str());
  s.file = std::fopen(s.path.c_str(), "w");
  s.size = 0;
}

}  // namespace

void log_line(std::string_view line) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file != nullptr) {
    const long bytes = static_cast<long>(line.size()) + 1;
    // With a limit of 100 and 90 bytes written, a line of 9 characters still fits and one of 10
    // rotates. An empty file is not rotated, so an overlong line is written whole.
    if (s.size > 0 && s.size + bytes > s.limit) rotate(s);
  }
  // Tested again because rotate() leaves a null file when reopening fails.
  if (s.file != nullptr) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
    s.size += static_cast<long>(line.size()) + 1;
  }
  // Runs under the mutex, so the capture must not call back into the log.
  if (s.capture) s.capture(line);
}

bool set_log_file(const std::string& path, std::string& error) {
  return set_log_file(path, error, kLogFileLimit);
}

bool set_log_file(const std::string& path, std::string& error, long limit) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file != nullptr) std::fclose(s.file);
  s.file = nullptr;
  s.path = path;
  s.limit = limit;
  s.size = 0;
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  if (s.file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  // Counts the bytes left by earlier runs towards the limit.
  std::fseek(s.file, 0, SEEK_END);
  s.size = std::ftell(s.file);
  return true;
}

void set_log_quiet(bool quiet) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

void set_log_capture(std::function<void(std::string_view)> capture) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.capture = std::move(capture);
}

}  // namespace kilat
