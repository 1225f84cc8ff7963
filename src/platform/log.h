#pragma once
// The debug log: plain lines without levels, to stderr and optionally a file.
#include <functional>
#include <string>
#include <string_view>

namespace kilat {

/// Writes one plain line to the debug log (stderr, the log file if set, and the capture if set).
void log_line(std::string_view line);

/// Also appends every later line to this file; an empty path stops the file output.
void set_log_file(const std::string& path);

/// Keeps stderr quiet (tests); lines still reach the file and the capture.
void set_log_quiet(bool quiet);

/// Receives every line as it is written; tests use it to read the log. Pass nullptr to stop.
void set_log_capture(std::function<void(std::string_view)> capture);

}  // namespace kilat
