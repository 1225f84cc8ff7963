#pragma once
// The preference store: text keys to 32-bit integers, kept in memory for the main thread and
// written to one file, by a writer thread of its own or, in a build without threads, by the
// main thread.
//
// Reads see every write at once. With its thread, the main thread never waits for the disk
// except in flush(): the writer wakes on a change and writes the latest state at most every
// 50 ms, so a change is on disk within 0.1 s. Without it, write_if_due(), called once a frame,
// writes on the same schedule, and request_flush() and flush() write at once. Each write-out
// replaces the file: a temporary file in the same folder is written and synced, the current
// file gets a second name (a hard link, or a synced copy where the file system has no links)
// that is renamed to `<path>.bak` (the previous good file), the temporary file is renamed
// over `<path>` and the folder is synced. At every moment `<path>` or `<path>.bak` is a
// complete, good file; the live file is never opened for writing.
//
// Opening: a regular file that was read whole and fails to decode is damaged: it is renamed to
// `<path>.damaged-<UTC time>` with a log line and `<path>.bak` is used if it is good; with no
// good file the store starts empty, and says so in the log. A file that cannot be read (EIO,
// EMFILE, EACCES...) is tried a few times; if it still fails, or if the path is not a regular
// file (a folder, device, FIFO, socket or a link to one), every file is left where it is and
// this run saves nothing (saves_changes() is false, for the game to tell the player).
// Temporary files are named `<path>.kilat-tmp-<pid>-<n>`; at start only such files are removed.
// A write-out slower than 50 ms is logged with its time. The file format and the policy for
// odd keys and values are in prefs_file.h: set_int rejects (with a log line) every key that
// the file could not hold, and get_int / has_key answer such a key as missing. A new key past
// the size budget is refused too, unless it is one of the game's (PrefsOptions::own_key): then
// keys the game does not write give way to it.
//
// A path the player named (PrefsOptions::named_by_user) holding a file that is not one of the
// store's is refused whole: the store reads and writes nothing there (refusal()).
//
// A lock on `<path>.lock`, held for the store's lifetime, keeps a second running copy from
// writing: that copy reads the file, keeps its changes in memory and never touches the files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/prefs_disk.h"

namespace kilat {

/// Who takes changes to the disk: a writer thread, or the main thread (a build without threads).
enum class PrefsWriting { kThread, kMainThread };

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr PrefsWriting kDefaultPrefsWriting = PrefsWriting::kMainThread;
#else
inline constexpr PrefsWriting kDefaultPrefsWriting = PrefsWriting::kThread;
#endif

struct PrefsOptions {
  /// How the store reads and names files and times write-outs (tests inject faults there).
  PrefsDisk disk = system_prefs_disk();
  PrefsWriting writing = kDefaultPrefsWriting;
  /// The player named the path (--prefs, KILAT_PREFS): a file there, or at the backup's name,
  /// that does not begin as the store's files do is the player's own. The store refuses the
  /// path (refusal()) and touches nothing; in its own folder it would set such a file aside.
  bool named_by_user = false;
  /// The keys the game writes. When the store is full, keys it does not name give way to them
  /// (the last in key order first, each dropped one logged); unset, every key is the game's.
  std::function<bool(std::string_view key)> own_key;
};

class PrefsStore {
 public:
  /// Opens (or creates) the store file at `path`; never throws, never crashes on a bad file.
  explicit PrefsStore(std::string path, PrefsDisk disk = system_prefs_disk());
  PrefsStore(std::string path, PrefsOptions options);
  /// Flushes pending changes and stops the writer thread.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  /// The value of `key`, or `fallback` when the key is missing.
  int get_int(std::string_view key, int fallback = 0) const;
  /// Stores `value` under `key` at once for readers; the writer takes it to disk soon after.
  void set_int(std::string_view key, int value);
  /// True when `key` holds a value.
  bool has_key(std::string_view key) const;
  /// Removes `key` (tests and developer tools only; the game never deletes a key).
  void delete_key(std::string_view key);
  /// Blocks until everything set so far is on disk, or until one write attempt has failed.
  void flush();
  /// Asks the writer to write now, without waiting for it; without a writer thread, writes now.
  void request_flush();
  /// Without a writer thread, writes pending changes when the last write-out is 50 ms old (1 s
  /// after a failure); with one, does nothing. Called once a frame.
  void write_if_due();
  /// The file that this store reads and writes.
  const std::string& path() const;
  /// True when a second running copy holds the lock: this one reads but never writes.
  bool locked_by_other() const;
  /// False when this run keeps its changes in memory only: the file could not be read safely,
  /// its path is not a regular file, or another running copy holds the lock.
  bool saves_changes() const;
  /// Why the store refused a path the player named (empty when it did not): it then reads
  /// nothing, saves nothing and has made no file.
  const std::string& refusal() const;
  /// True the first time it is asked while saves_changes() is false, or once a key of the game
  /// found the store full: the game tells the player once.
  bool take_unsaved_notice();
  /// A copy of every key and value.
  std::map<std::string, int, std::less<>> snapshot() const;
  // Called before each write-out, on the writer thread (or the main thread without one);
  // nullptr removes it.
  /// Test hook: while `fault` returns true, write-outs fail as if the disk were full.
  void set_write_fault_for_tests(std::function<bool()> fault);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// $KILAT_PREFS if set, else $XDG_DATA_HOME (or ~/.local/share) + "/kilat/prefs.dat".
std::string default_prefs_path();

/// Saturating addition for counters and currencies: never wraps past INT32_MAX or INT32_MIN.
int saturating_add(int a, int b);

}  // namespace kilat
