#include "platform/os/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/os/output_file.h"
#include "platform/os/printable.h"

namespace kilat {
namespace {

struct LogState {
  std::mutex mutex;  // the store's writer thread logs too
  OutputFile file;
  std::string path;
  long size = 0;
  long limit = kLogFileLimit;
  bool quiet = false;
  std::string failure;  // why the file output stopped
  std::function<void(std::string_view)> capture;
};

LogState& state() {
  static LogState s;
  return s;
}

const std::string& first_line() {
  static const std::string line = std::string(kLogFirstLine) + "\n";
  return line;
}

// A log file of ours begins with our first line; an empty file holds nothing to lose.
std::string not_our_log(const std::string& path) {
  return output_refusal(path, begins_with(first_line()));
}

void stop_file(LogState& s, std::string why) {
  std::string ignored;
  s.file.close(ignored);
  if (s.failure.empty()) s.failure = std::move(why);
}

// Starts the file anew with our first line.
void begin_file(LogState& s, bool append) {
  std::string why;
  if (!s.file.open(s.path, append, why)) return stop_file(s, "cannot open " + s.path + ": " + why);
  if (s.size == 0) {
    s.file.write(first_line());
    s.size = static_cast<long>(first_line().size());
  }
}

// The file's lines move to "<path>.1" (only over a log of ours) and it starts again; if the
// move fails, it starts again all the same, so the size stays bounded.
void rotate(LogState& s) {
  std::string ignored;
  s.file.close(ignored);
  const std::string older = s.path + ".1";
  if (std::string why = not_our_log(older); !why.empty())
    return stop_file(s, "the log is not rotated: " + why);
  std::rename(s.path.c_str(), older.c_str());
  s.size = 0;
  begin_file(s, false);
}

void write_file(LogState& s, std::string_view line) {
  const long bytes = static_cast<long>(line.size()) + 1;
  if (s.size > static_cast<long>(first_line().size()) && s.size + bytes > s.limit) rotate(s);
  if (!s.file.is_open()) return;
  if (!s.file.write(line) || !s.file.write("\n"))
    return stop_file(s, "cannot write " + s.path + ": " + s.file.failure());
  s.size += bytes;
}

}  // namespace

void log_line(std::string_view raw) {
  // A line may carry text from outside (an input file, a scene name): no control byte of it
  // reaches a terminal.
  const std::string escaped = is_printable(raw) ? std::string() : printable(raw);
  const std::string_view line = escaped.empty() ? raw : escaped;
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file.is_open()) write_file(s, line);
  if (s.capture) s.capture(line);
}

bool set_log_file(const std::string& path, std::string& error) {
  return set_log_file(path, error, kLogFileLimit);
}

bool set_log_file(const std::string& path, std::string& error, long limit) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::string ignored;
  s.file.close(ignored);
  s.path = path;
  s.limit = limit;
  s.size = 0;
  s.failure.clear();
  if (path.empty()) return true;
  for (const std::string& file : {path, path + ".1"}) {
    if (std::string why = not_our_log(file); !why.empty()) {
      error = why;
      return false;
    }
  }
  std::error_code ec;
  const auto existing = std::filesystem::file_size(path, ec);
  s.size = ec ? 0 : static_cast<long>(existing);
  begin_file(s, true);
  if (!s.failure.empty()) {
    error = s.failure;
    return false;
  }
  return true;
}

bool close_log_file(std::string& error) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::string why;
  if (!s.file.close(why)) stop_file(s, "cannot write " + s.path + ": " + why);
  s.path.clear();
  if (s.failure.empty()) return true;
  error = s.failure;
  s.failure.clear();
  return false;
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
