#include "platform/store/prefs_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/os/log.h"
#include "platform/store/file_lock.h"
#include "platform/store/prefs_file.h"

namespace kilat {
namespace {

using Clock = std::chrono::steady_clock;

// Coalesces bursts of changes while keeping every change within 0.1 s of the disk.
constexpr auto kMinWriteInterval = std::chrono::milliseconds(50);
// After a failure the disk is likely still full: retry calmly, flush() still tries at once.
constexpr auto kRetryInterval = std::chrono::seconds(1);
constexpr std::size_t kMaxLoggedKeyBytes = 40;
// Changes older than 0.1 s survive a kill only while a write-out stays under about this.
constexpr auto kSlowWriteOut = std::chrono::milliseconds(50);
constexpr int kReadAttempts = 4;
constexpr auto kFirstReadPause = std::chrono::milliseconds(20);  // then 40 and 80

std::string errno_text(int err) {
  return std::error_code(err, std::generic_category()).message();
}

// A rejected key may hold anything, newlines included: log it escaped and cut short.
std::string printable_key(std::string_view key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : key.substr(0, kMaxLoggedKeyBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xFU];
    }
  }
  out += key.size() > kMaxLoggedKeyBytes ? "\"..." : "\"";
  return out;
}

std::string folder_of(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A rename is durable only once the folder holding it is synced.
bool sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  errno = err;
  return ok;
}

std::string utc_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return std::string(text, n);
}

// What a look at one of the store's files found. Only kDamaged is ever set aside: a file
// read whole that fails to decode. Everything else is left where it is.
enum class FileState { kLoaded, kMissing, kDamaged, kNotAFile, kUnreadable };

struct Candidate {
  FileState state = FileState::kMissing;
  std::string why;  // for the log
  PrefsDecodeResult decoded;
};

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Looks at the path without opening it, so that a device or FIFO is never opened. kMissing
// and kLoaded (for "a regular file") are the only answers that let the caller go on.
Candidate examine_path(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    const int err = errno;
    if (err == ENOENT) {
      if (::lstat(file.c_str(), &info) == 0)
        return {FileState::kNotAFile, "is a link to nothing", {}};
      return {FileState::kMissing, {}, {}};
    }
    if (err == ELOOP) return {FileState::kNotAFile, "is a link that loops", {}};
    if (err == ENOTDIR) return {FileState::kNotAFile, "lies under a file, not a folder", {}};
    return {FileState::kUnreadable, "cannot be examined (" + errno_text(err) + ")", {}};
  }
  if (S_ISREG(info.st_mode)) return {FileState::kLoaded, {}, {}};
  struct stat own {};
  const bool link = ::lstat(file.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
  return {FileState::kNotAFile,
          std::string("is ") + (link ? "a link to " : "") + kind_of(info.st_mode),
          {}};
}

// Reads an open file whole, one byte past the limit in case it grew since fstat: false (with
// errno set) when a read fails.
bool read_whole(const PrefsDisk& disk, int fd, std::string& bytes) {
  bytes.resize(kPrefsMaxFileBytes + 1);
  std::size_t got = 0;
  bool ok = true;
  while (got < bytes.size()) {
    const ssize_t n = disk.read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return ok;
}

// Reads a regular file whole through `disk` and decodes it.
Candidate read_once(const PrefsDisk& disk, const std::string& file) {
  Candidate c = examine_path(file);
  if (c.state != FileState::kLoaded) return c;
  // O_NONBLOCK: a FIFO swapped into the file's place must not hang the start.
  const int fd = disk.open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {FileState::kMissing, {}, {}};
    return {FileState::kUnreadable, "cannot be opened (" + errno_text(errno) + ")", {}};
  }
  struct stat info {};
  std::string bytes;
  c = {FileState::kLoaded, {}, {}};
  if (disk.fstat(fd, &info) != 0) {
    c = {FileState::kUnreadable, "cannot be examined (" + errno_text(errno) + ")", {}};
  } else if (!S_ISREG(info.st_mode)) {
    c = {FileState::kNotAFile, "is " + kind_of(info.st_mode), {}};
  } else if (static_cast<std::uintmax_t>(info.st_size) > kPrefsMaxFileBytes) {
    c = {FileState::kDamaged, "is over 1 MiB (" + std::to_string(info.st_size) + " bytes)", {}};
  } else if (!read_whole(disk, fd, bytes)) {
    c = {FileState::kUnreadable, "cannot be read (" + errno_text(errno) + ")", {}};
  }
  ::close(fd);
  if (c.state != FileState::kLoaded) return c;
  c.decoded = decode_prefs_file(bytes);
  if (!c.decoded.ok) c = {FileState::kDamaged, c.decoded.error, {}};
  return c;
}

// A regular file that is empty or does not begin with the store's first line is not one the
// store wrote: no write-out, crash or damage on the way leaves that at its names.
bool is_foreign_file(const PrefsDisk& disk, const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = disk.open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;  // judged by the reading that follows
  std::string head(kPrefsMagicLine.size(), '\0');
  std::size_t got = 0;
  ssize_t n = 0;
  while (got < head.size()) {
    n = disk.read(fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return n >= 0 && std::string_view(head).substr(0, got) != kPrefsMagicLine;
}

// Names the first few keys that gave way, and how many there were.
void log_given_way(std::string_view key, const std::vector<std::string>& dropped) {
  constexpr std::size_t kNamed = 5;
  std::string names;
  for (std::size_t i = 0; i < dropped.size() && i < kNamed; ++i)
    names += (i == 0 ? "" : ", ") + printable_key(dropped[i]);
  if (dropped.size() > kNamed) names += ", ...";
  log_line("prefs: the store is full; " + std::to_string(dropped.size()) +
           " key(s) the game does not write were dropped to store " + printable_key(key) + ": " +
           names);
}

void log_dropped(const std::string& file, const PrefsDecodeResult& decoded) {
  if (decoded.dropped_lines == 0) return;
  log_line("prefs: " + file + ": dropped " + std::to_string(decoded.dropped_lines) +
           " odd line(s), kept the rest");
  const std::string prefix = "prefs: " + file + ": dropped ";
  for (const std::string& note : decoded.dropped_notes) log_line(prefix + note);
}

// The store's temporary files are "<name>.kilat-tmp-<pid>-<n>", and "<that>.bak" for the
// second name of the previous file; nothing else in the folder is ever removed.
bool is_own_temp_name(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  if (name.ends_with(".bak")) name.remove_suffix(4);
  auto digits = [](std::string_view part) {
    return !part.empty() && part.size() <= 20 &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t dash = name.find('-');
  return dash != std::string_view::npos && digits(name.substr(0, dash)) &&
         digits(name.substr(dash + 1));
}

// A regular file (not a link) whose first bytes are those of a preference file, or empty:
// what a writer killed at any moment leaves behind.
bool holds_own_temp(const std::string& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::string head(kPrefsMagicLine.size(), '\0');
  const ssize_t n = ::read(fd, head.data(), head.size());
  ::close(fd);
  return n >= 0 &&
         kPrefsMagicLine.starts_with(std::string_view(head).substr(0, static_cast<std::size_t>(n)));
}

}  // namespace

struct PrefsStore::Impl {
  std::string path;
  std::string backup_path;
  std::string folder;
  std::string temp_prefix;  // the file name of temporary files, before their unique part
  std::string temp_base;    // the same with its folder
  PrefsDisk disk;
  std::optional<FileLock> lock;
  bool may_write = false;        // this copy owns the files: it writes, sets aside, cleans up
  bool unsaved_noticed = false;  // the player has been told that nothing is saved
  std::string refusal;           // why a path the player named was refused
  std::function<bool(std::string_view)> own_key;
  bool own_key_lost = false;        // a key of the game found the store full
  bool keep_backups = true;         // false when something that is not a file sits at `backup_path`
  bool main_thread_writes = false;  // no writer thread: write_if_due() and flush() write

  mutable std::mutex mutex;
  std::condition_variable wake;  // the writer waits here for changes and requests
  std::condition_variable done;  // flush() waits here for write attempts
  PrefsMap values;
  std::size_t budget_bytes = 0;  // the body size the values could take at most
  std::uint64_t generation = 0;  // counts changes
  std::uint64_t written = 0;     // the generation that is on disk
  std::uint64_t attempts_started = 0;
  std::uint64_t attempts_done = 0;
  bool write_now = false;
  bool stop = false;
  std::function<bool()> fault;
  std::thread writer;

  // Only the writer thread touches these once it runs.
  bool live_good = false;  // `path` holds a good file, worth keeping as the backup
  std::uint64_t temp_serial = 0;
  std::uint64_t failures_in_row = 0;
  bool backup_warned = false;
  bool links_work = true;  // false once link() failed: the backup is then made by copying
  Clock::time_point next_main_write{};  // on the disk's clock, when the main thread writes

  void remove_stale_temps();
  Candidate read_file(const std::string& file);
  void stop_saving(const std::string& why);
  void set_aside(const std::string& file, const std::string& why);
  void leave_backup_alone(const std::string& why);
  std::vector<std::string> make_room(std::size_t need);
  void load();
  void start_writing(PrefsWriting writing);
  void run_writer();
  bool write_pending(std::unique_lock<std::mutex>& guard);
  void write_on_main_thread(std::unique_lock<std::mutex>& guard);
  bool write_out(const std::string& bytes, const std::function<bool()>& fault_hook);
  void keep_backup(const std::string& second_name);
  bool copy_live_file(const std::string& copy);
  bool rename_away(const std::string& from, const std::string& to);
  void report_failure(const std::string& step, int err);
};

// Only the lock holder writes temporary files, so any left are from a copy that died.
void PrefsStore::Impl::remove_stale_temps() {
  std::error_code ec;
  std::size_t removed = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string file = it->path().string();
    if (is_own_temp_name(it->path().filename().string(), temp_prefix) && holds_own_temp(file) &&
        ::unlink(file.c_str()) == 0) {
      ++removed;
    }
  }
  if (removed > 0) {
    log_line("prefs: removed " + std::to_string(removed) + " temporary file(s) left by a crash");
  }
}

// A read that fails for a reason that may pass (EIO, EMFILE, ENOMEM, EACCES...) is tried again
// a few times before the store gives up on saving: the file may hold the player's progress.
Candidate PrefsStore::Impl::read_file(const std::string& file) {
  Candidate c = read_once(disk, file);
  for (int attempt = 1; c.state == FileState::kUnreadable && attempt < kReadAttempts; ++attempt) {
    disk.pause(kFirstReadPause * (1 << (attempt - 1)));
    c = read_once(disk, file);
  }
  if (c.state == FileState::kUnreadable) {
    c.why += " after " + std::to_string(kReadAttempts) + " attempts";
  }
  return c;
}

void PrefsStore::Impl::stop_saving(const std::string& why) {
  log_line("prefs: " + why + "; progress will not be saved in this run");
  may_write = false;
}

void PrefsStore::Impl::set_aside(const std::string& file, const std::string& why) {
  log_line("prefs: " + file + " " + why + "; not used");
  if (!may_write) {
    log_line("prefs: " + file + " left in place, as this copy saves nothing");
    return;
  }
  const std::string base = file + ".damaged-" + utc_stamp();
  std::string name = base;
  struct stat info {};
  for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "-" + std::to_string(n);
  if (::rename(file.c_str(), name.c_str()) == 0) {
    log_line("prefs: damaged file set aside as " + name);
  } else {
    log_line("prefs: could not set aside " + file + " (" + errno_text(errno) +
             "); leaving it in place, unused");
  }
}

// Drops keys the game does not write, the last in key order first, until `need` more body
// bytes fit the budget; returns what went.
std::vector<std::string> PrefsStore::Impl::make_room(std::size_t need) {
  std::vector<std::string> dropped;
  auto it = values.end();
  while (budget_bytes + need > kPrefsBodyBudgetBytes && it != values.begin()) {
    --it;
    if (own_key(it->first)) continue;
    budget_bytes -= prefs_entry_budget_bytes(it->first);
    dropped.push_back(it->first);
    it = values.erase(it);
  }
  return dropped;
}

void PrefsStore::Impl::leave_backup_alone(const std::string& why) {
  keep_backups = false;
  log_line("prefs: " + backup_path + " " + why +
           ", left alone; no previous file will be kept beside " + path);
}

void PrefsStore::Impl::load() {
  Candidate live = read_file(path);
  if (live.state == FileState::kLoaded) {
    values = std::move(live.decoded.values);
    live_good = true;
    log_dropped(path, live.decoded);
    // Write-outs rename over the backup's name: only a file, or nothing, may be there.
    if (const Candidate backup = examine_path(backup_path); backup.state == FileState::kNotAFile)
      leave_backup_alone(backup.why);
  } else if (live.state == FileState::kNotAFile) {
    stop_saving(path + " " + live.why + ", left alone");
  } else {
    Candidate backup = read_file(backup_path);
    std::string unread;  // the files that could not be read, for one line at the end
    if (live.state == FileState::kUnreadable) unread = path + " " + live.why;
    if (backup.state == FileState::kUnreadable)
      unread += (unread.empty() ? "" : "; ") + backup_path + " " + backup.why;
    // Writing now could replace the player's only good file with less: save nothing.
    if (!unread.empty()) may_write = false;
    if (backup.state == FileState::kNotAFile) leave_backup_alone(backup.why);
    if (live.state == FileState::kDamaged) set_aside(path, live.why);
    if (backup.state == FileState::kDamaged) set_aside(backup_path, backup.why);
    const bool restored = backup.state == FileState::kLoaded;
    if (restored) {
      values = std::move(backup.decoded.values);
      log_dropped(backup_path, backup.decoded);
      log_line("prefs: " + path +
               (live.state == FileState::kMissing ? " is missing" : " was not usable") +
               "; using the previous good file " + backup_path);
      // Writing the restored state at once puts a live file back beside the backup.
      if (may_write) generation = 1;
    } else if (live.state == FileState::kMissing && backup.state == FileState::kMissing) {
      log_line("prefs: no file at " + path + " yet; starting empty");
    } else if (unread.empty()) {
      log_line("prefs: no good file left for " + path + "; starting empty");
    }
    if (!unread.empty()) {
      stop_saving(unread + ", left in place" + (restored ? "" : "; starting empty"));
    }
  }
  for (const auto& entry : values) budget_bytes += prefs_entry_budget_bytes(entry.first);
}

void PrefsStore::Impl::start_writing(PrefsWriting writing) {
  if (writing == PrefsWriting::kMainThread) {
    main_thread_writes = true;
    return;
  }
  try {
    writer = std::thread([this] { run_writer(); });
  } catch (const std::system_error& error) {
    main_thread_writes = true;
    log_line(std::string("prefs: cannot start the writer thread (") + error.what() +
             "); the main thread writes instead");
  }
}

void PrefsStore::Impl::run_writer() {
  Clock::time_point next_allowed = Clock::now();
  std::unique_lock guard(mutex);
  for (;;) {
    wake.wait(guard, [this] { return stop || generation != written; });
    if (generation == written) return;  // stopping, nothing pending
    if (!stop && !write_now) {
      wake.wait_until(guard, next_allowed, [this] { return stop || write_now; });
    }
    const bool last = stop;
    const Clock::time_point started = Clock::now();
    const bool ok = write_pending(guard);
    next_allowed = started + (ok ? Clock::duration(kMinWriteInterval) : kRetryInterval);
    if (last) return;
  }
}

// One write-out of the latest state; `guard` holds the mutex before and after, not during.
bool PrefsStore::Impl::write_pending(std::unique_lock<std::mutex>& guard) {
  // Encoding under the lock is one pass and one string, cheaper than copying the map.
  const std::string bytes = encode_prefs_file(values);
  const std::uint64_t target = generation;
  const std::function<bool()> fault_hook = fault;
  write_now = false;
  ++attempts_started;
  guard.unlock();

  const Clock::time_point measured_from = disk.now();
  const bool ok = write_out(bytes, fault_hook);
  const auto took = disk.now() - measured_from;
  if (took > kSlowWriteOut) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    log_line("prefs: a write-out of " + path + " took " + std::to_string(ms) + " ms");
  }

  guard.lock();
  ++attempts_done;
  if (ok) written = target;
  done.notify_all();
  return ok;
}

void PrefsStore::Impl::write_on_main_thread(std::unique_lock<std::mutex>& guard) {
  const Clock::time_point started = disk.now();
  const bool ok = write_pending(guard);
  next_main_write = started + (ok ? Clock::duration(kMinWriteInterval) : kRetryInterval);
}

bool PrefsStore::Impl::write_out(const std::string& bytes,
                                 const std::function<bool()>& fault_hook) {
  const std::string temp =
      temp_base + std::to_string(::getpid()) + "-" + std::to_string(++temp_serial);
  std::string step;
  int err = 0;
  auto fail = [&](const char* what) {
    step = what;
    err = errno;
    return false;
  };
  bool ok = true;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    ok = fail("creating the temporary file");
  } else {
    if (fault_hook && fault_hook()) {
      // A full disk takes part of the data before it refuses the rest.
      write_all(fd, std::string_view(bytes).substr(0, bytes.size() / 2));
      errno = ENOSPC;
      ok = fail("writing the temporary file");
    } else if (!write_all(fd, bytes)) {
      ok = fail("writing the temporary file");
    } else if (::fsync(fd) != 0) {
      ok = fail("syncing the temporary file");
    }
    if (::close(fd) != 0 && ok) ok = fail("closing the temporary file");
  }
  if (ok && live_good && keep_backups) keep_backup(temp + ".bak");
  if (ok && !rename_away(temp, path)) ok = fail("renaming over the file");
  if (!ok) {
    ::unlink(temp.c_str());
    report_failure(step, err);
    return false;
  }
  live_good = true;
  if (!sync_folder(folder)) {
    fail("syncing the folder");
    report_failure(step, err);
    return false;
  }
  if (failures_in_row > 0) {
    log_line("prefs: writing " + path + " works again after " + std::to_string(failures_in_row) +
             " failed attempt(s)");
    failures_in_row = 0;
  }
  return true;
}

// The current good file becomes the backup by a second name, then an atomic rename: at no
// moment is there neither a good live file nor a good backup.
void PrefsStore::Impl::keep_backup(const std::string& second_name) {
  // After a failed rename over the live file both names hold the same good file: it is kept.
  struct stat live {};
  struct stat backup {};
  if (::stat(path.c_str(), &live) == 0 && ::stat(backup_path.c_str(), &backup) == 0 &&
      live.st_dev == backup.st_dev && live.st_ino == backup.st_ino) {
    return;
  }
  const char* step = nullptr;
  bool named = false;
  if (links_work) {
    named = disk.link(path.c_str(), second_name.c_str()) == 0;
    if (!named) {
      links_work = false;
      log_line("prefs: cannot link " + path + " (" + errno_text(errno) +
               "); the previous file is kept by copying it");
    }
  }
  if (!named && !copy_live_file(second_name)) {
    step = "copying";
  } else if (!rename_away(second_name, backup_path)) {
    step = "renaming";
    const int err = errno;
    ::unlink(second_name.c_str());
    errno = err;
  }
  if (step != nullptr && !backup_warned) {
    backup_warned = true;
    log_line("prefs: keeping the previous file as " + backup_path + " failed at " + step + " (" +
             errno_text(errno) + "); writing on without it");
  }
}

// rename(2) of two names of one file succeeds and does nothing: only a rename that took the
// old name away counts as done.
bool PrefsStore::Impl::rename_away(const std::string& from, const std::string& to) {
  if (disk.rename(from.c_str(), to.c_str()) != 0) return false;
  struct stat info {};
  if (::lstat(from.c_str(), &info) != 0) return true;
  errno = EEXIST;
  return false;
}

// A synced copy under a new name stands in for a hard link: renamed over the backup, it is as
// complete as the live file it was read from.
bool PrefsStore::Impl::copy_live_file(const std::string& copy) {
  const int in = disk.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return false;
  std::string bytes;
  bool ok = read_whole(disk, in, bytes);
  int err = errno;
  ::close(in);
  if (ok && bytes.size() > kPrefsMaxFileBytes) {
    ok = false;
    err = EFBIG;
  }
  if (!ok) {
    errno = err;
    return false;
  }
  const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) return false;
  ok = write_all(out, bytes) && ::fsync(out) == 0;
  err = errno;
  if (::close(out) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(copy.c_str());
    errno = err;
  }
  return ok;
}

void PrefsStore::Impl::report_failure(const std::string& step, int err) {
  // One line per run of failures: a full disk must not flood the log every second.
  if (failures_in_row++ == 0) {
    log_line("prefs: writing " + path + " failed at " + step + " (" + errno_text(err) +
             "); the old file is kept and the write will be retried");
  }
}

PrefsStore::PrefsStore(std::string path, PrefsDisk disk)
    : PrefsStore(std::move(path), [&disk] {
        PrefsOptions options;
        options.disk = std::move(disk);
        return options;
      }()) {}

PrefsStore::PrefsStore(std::string path, PrefsOptions options) : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  s.path = std::move(path);
  s.disk = std::move(options.disk);
  s.own_key = std::move(options.own_key);
  s.backup_path = s.path + ".bak";
  s.folder = folder_of(s.path);
  s.temp_prefix = std::filesystem::path(s.path).filename().string() + ".kilat-tmp-";
  s.temp_base = s.path + ".kilat-tmp-";
  if (options.named_by_user) {
    for (const std::string& file : {s.path, s.backup_path}) {
      if (!is_foreign_file(s.disk, file)) continue;
      s.refusal = file + " is not a preference file of this game (it does not begin with \"" +
                  std::string(kPrefsMagicLine.substr(0, kPrefsMagicLine.size() - 1)) + "\")";
      log_line("prefs: " + s.refusal + "; left as it was, and nothing is saved");
      return;
    }
  }
  // A folder or device named as the store is someone else's: no lock file beside it either.
  if (const Candidate c = examine_path(s.path); c.state == FileState::kNotAFile) {
    s.stop_saving(s.path + " " + c.why + ", left alone");
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(s.folder, ec);
  if (ec) log_line("prefs: cannot create the folder " + s.folder + " (" + ec.message() + ")");

  s.lock.emplace(s.path + ".lock");
  switch (s.lock->state()) {
    case FileLock::State::kHeld:
      s.may_write = true;
      break;
    case FileLock::State::kHeldByOther:
      log_line("prefs: " + s.path +
               " is in use by another running copy; this one reads it but saves nothing");
      break;
    case FileLock::State::kUnavailable:
      // Without a lock file the folder is probably read-only; trying costs nothing.
      s.may_write = true;
      log_line("prefs: cannot lock " + s.path + ".lock (" + s.lock->error() +
               "); writing without a lock");
      break;
  }
  if (s.may_write) s.remove_stale_temps();
  s.load();
  if (s.may_write) s.start_writing(options.writing);
}

PrefsStore::~PrefsStore() {
  Impl& s = *impl_;
  if (s.main_thread_writes) {
    std::unique_lock guard(s.mutex);
    if (s.generation != s.written) s.write_pending(guard);
    return;
  }
  if (!s.writer.joinable()) return;
  {
    std::lock_guard guard(s.mutex);
    s.stop = true;
  }
  s.wake.notify_one();
  s.writer.join();
}

int PrefsStore::get_int(std::string_view key, int fallback) const {
  const Impl& s = *impl_;
  std::lock_guard guard(s.mutex);
  const auto it = s.values.find(key);
  return it == s.values.end() ? fallback : it->second;
}

void PrefsStore::set_int(std::string_view key, int value) {
  Impl& s = *impl_;
  if (const std::string_view problem = prefs_key_problem(key); !problem.empty()) {
    log_line("prefs: set_int rejected the key " + printable_key(key) + " (" + std::string(problem) +
             ")");
    return;
  }
  bool full = false;
  bool own = true;
  bool was_clean = false;
  std::vector<std::string> dropped;
  {
    std::lock_guard guard(s.mutex);
    const auto it = s.values.find(key);
    const std::size_t need = prefs_entry_budget_bytes(key);
    if (it != s.values.end()) {
      if (it->second == value) return;  // no change, nothing to write
      it->second = value;
    } else {
      own = !s.own_key || s.own_key(key);
      if (own && s.own_key && s.budget_bytes + need > kPrefsBodyBudgetBytes)
        dropped = s.make_room(need);
      // Past the budget the file would outgrow what the loader accepts.
      full = s.budget_bytes + need > kPrefsBodyBudgetBytes;
      if (!full) {
        s.values.emplace(std::string(key), value);
        s.budget_bytes += need;
      } else if (own) {
        s.own_key_lost = true;
      }
    }
    if (!full || !dropped.empty()) {
      was_clean = s.generation == s.written;
      ++s.generation;
    }
  }
  if (!dropped.empty()) log_given_way(key, dropped);
  if (full) {
    log_line("prefs: the store is full; the key " + printable_key(key) + " was not stored" +
             (own ? ", and the player is told that progress is not saved" : ""));
  }
  // The writer sleeps only while everything is written, so only that change must wake it.
  if (was_clean) s.wake.notify_one();
}

bool PrefsStore::has_key(std::string_view key) const {
  const Impl& s = *impl_;
  std::lock_guard guard(s.mutex);
  return s.values.find(key) != s.values.end();
}

void PrefsStore::delete_key(std::string_view key) {
  Impl& s = *impl_;
  bool was_clean = false;
  {
    std::lock_guard guard(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.budget_bytes -= prefs_entry_budget_bytes(key);
    s.values.erase(it);
    was_clean = s.generation == s.written;
    ++s.generation;
  }
  if (was_clean) s.wake.notify_one();
}

void PrefsStore::flush() {
  Impl& s = *impl_;
  std::unique_lock guard(s.mutex);
  if (s.generation == s.written) return;
  if (s.main_thread_writes) {
    s.write_on_main_thread(guard);
    return;
  }
  if (!s.writer.joinable()) return;
  const std::uint64_t target = s.generation;
  // The next attempt to start takes a snapshot that holds `target`.
  const std::uint64_t attempt = s.attempts_started + 1;
  s.write_now = true;
  s.wake.notify_one();
  s.done.wait(guard,
              [&s, target, attempt] { return s.written >= target || s.attempts_done >= attempt; });
}

void PrefsStore::request_flush() {
  Impl& s = *impl_;
  {
    std::unique_lock guard(s.mutex);
    if (s.generation == s.written) return;
    if (s.main_thread_writes) {
      s.write_on_main_thread(guard);
      return;
    }
    s.write_now = true;
  }
  s.wake.notify_one();
}

void PrefsStore::write_if_due() {
  Impl& s = *impl_;
  if (!s.main_thread_writes) return;
  std::unique_lock guard(s.mutex);
  if (s.generation != s.written && s.disk.now() >= s.next_main_write) {
    s.write_on_main_thread(guard);
  }
}

const std::string& PrefsStore::path() const {
  return impl_->path;
}

bool PrefsStore::locked_by_other() const {
  return impl_->lock && impl_->lock->state() == FileLock::State::kHeldByOther;
}

bool PrefsStore::saves_changes() const {
  return impl_->writer.joinable() || impl_->main_thread_writes;
}

const std::string& PrefsStore::refusal() const {
  return impl_->refusal;
}

bool PrefsStore::take_unsaved_notice() {
  bool lost = false;
  {
    std::lock_guard guard(impl_->mutex);
    lost = impl_->own_key_lost;
  }
  if ((saves_changes() && !lost) || impl_->unsaved_noticed) return false;
  impl_->unsaved_noticed = true;
  return true;
}

std::map<std::string, int, std::less<>> PrefsStore::snapshot() const {
  const Impl& s = *impl_;
  std::lock_guard guard(s.mutex);
  return s.values;
}

void PrefsStore::set_write_fault_for_tests(std::function<bool()> fault) {
  Impl& s = *impl_;
  std::lock_guard guard(s.mutex);
  s.fault = std::move(fault);
}

std::string default_prefs_path() {
  if (const char* custom = std::getenv("KILAT_PREFS"); custom != nullptr && *custom != '\0') {
    return custom;
  }
  std::string base;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
  } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir) {
    base = std::string(user->pw_dir) + "/.local/share";
  } else {
    base = ".";
  }
  return base + "/kilat/prefs.dat";
}

int saturating_add(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace kilat
