#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace kilat {
namespace {

struct LogState {
  std::mutex mutex;  // the store's writer thread logs too
  std::FILE* file = nullptr;
  bool quiet = false;
  std::function<void(std::string_view)> capture;
};

LogState& state() {
  static LogState s;
  return s;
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
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
  }
  if (s.capture) s.capture(line);
}

void set_log_file(const std::string& path) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file != nullptr) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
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
