#pragma once
// The debug log: plain lines without levels, to stderr and optionally a file.
#include <functional>
#include <string>
#include <string_view>

namespace kilat {

/// Writes one plain line to the debug log (stderr, the log file if set, and the capture if set).
void log_line(std::string_view line);

/// A log file that reaches this size is moved to "<path>.1" (replacing the one before) and begun
/// anew, so a long run keeps its latest lines in at most twice this much disk.
inline constexpr long kLogFileLimit = 8L * 1024 * 1024;

/// The first line of every log file: only a file that begins with it is ever appended to,
/// rotated or replaced.
inline constexpr std::string_view kLogFirstLine = "# Kilat debug log";

/// Also appends every later line to this file; an empty path stops the file output. False, with
/// the reason in `error`, when the file cannot be opened, or when it or "<path>.1" exists and
/// is not a log of ours (it is left as it is).
bool set_log_file(const std::string& path, std::string& error);
/// The same with another size limit (tests).
bool set_log_file(const std::string& path, std::string& error, long limit);

/// Ends the file output; false, with the reason, when a write to the file failed (the file output
/// stops at the first failure) or a rotation was refused.
bool close_log_file(std::string& error);

/// Keeps stderr quiet (tests); lines still reach the file and the capture.
void set_log_quiet(bool quiet);

/// Receives every line as it is written; tests use it to read the log. Pass nullptr to stop.
void set_log_capture(std::function<void(std::string_view)> capture);

}  // namespace kilat
