/*
 * While the capture object lives, each line the log hands over is copied into a vector that tests
 * search by substring.
 */
#pragma once
// Collects the debug log for a test and keeps stderr quiet meanwhile.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/log.h"

namespace kilat::testing {

class LogCapture {
 public:
  LogCapture() {
    set_log_quiet(true);
    // The callback holds this object's address, so the object must stay where it was built; hence
    // no copying.
    set_log_capture([this](std::string_view line) { lines.emplace_back(line); });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() {
    // The destructor's body runs before the vector is destroyed, so no later log line is appended
    // to a dead one.
    set_log_capture(nullptr);
    set_log_quiet(false);
  }
  /// True when some line contains `part`.
  [[nodiscard]] bool contains(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  // Counts lines, not occurrences: a line holding the part twice adds one.
  [[nodiscard]] std::size_t count(std::string_view part) const {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  std::vector<std::string> lines;
};

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace kilat::testing
