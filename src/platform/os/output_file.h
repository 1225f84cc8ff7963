#pragma once
// The files a run writes for its user (dump, stats, screenshot, recording, log). A run replaces
// only a file that a run wrote, told by its first bytes, and never follows a link, writes into
// a device or waits on a FIFO; every write and every close is checked, so that a full disk is
// an error with its reason rather than a file silently cut short.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kilat {

/// Tells from the first bytes of an existing file (up to kOwnMarkBytes) whether a run wrote it.
using OwnMark = std::function<bool(std::string_view head)>;
inline constexpr std::size_t kOwnMarkBytes = 64;

/// A mark: the file begins with `prefix`.
[[nodiscard]] OwnMark begins_with(std::string_view prefix);

/// Why `path` may not take an output, or empty when it may: nothing there yet (in a folder that
/// exists), an empty regular file, or a regular file that `is_ours` recognises. A link, a
/// folder, a device, a FIFO and anyone else's file are refused.
[[nodiscard]] std::string output_refusal(const std::string& path, const OwnMark& is_ours);

/// A file written piece by piece (a recording, the log). After the first failed write nothing
/// more is written and the reason is kept for close().
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  /// Opens `path` for writing, created if missing, emptied unless `append`; never through a link.
  bool open(const std::string& path, bool append, std::string& error);
  /// Writes all of `bytes`; false once any write has failed.
  bool write(std::string_view bytes);
  /// Closes the file; false, with the reason of the first failure, when a write or the close
  /// failed. Closing a file that is not open succeeds.
  bool close(std::string& error);
  [[nodiscard]] bool is_open() const { return fd_ >= 0; }
  /// The first failure's reason; empty while every write has succeeded.
  [[nodiscard]] const std::string& failure() const { return failure_; }

 private:
  int fd_ = -1;
  std::string failure_;
};

/// Writes `bytes` as the whole of `path`: into a temporary file beside it, synced, then renamed
/// over it, so that a failure leaves what was at `path` before and nothing of the new file.
bool write_whole_file(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace kilat
