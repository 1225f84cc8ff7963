// Crash safety of the preference store: a child process writes keys and is killed with
// SIGKILL at random moments; after every kill the file must load and hold every change made
// at least 0.1 s before the kill. A deliberately naive in-place writer shows that the check
// catches a store that patches its file. Then the faults that must never cost the player the
// save: errors that may pass while opening it, things at its path that are not files, names
// in its folder that it did not make, and write-outs slow enough to break the 0.1 s promise.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/log.h"
#include "platform/store/prefs_disk.h"
#include "platform/store/prefs_file.h"
#include "platform/store/prefs_store.h"

namespace kilat {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 50;
constexpr std::int64_t kPauseMarker = -1;  // a naive child reports this when it stops mid-write
// The store's child reports this when its store logs a write-out slower than 50 ms: the 0.1 s
// promise holds only while write-outs stay under that, so such a round proves no deadline.
constexpr std::int64_t kSlowMarker = -2;
constexpr auto kDiskDeadline = std::chrono::milliseconds(100);
// The child sets a key about every 20 us: fast enough to be mid-write often, slow enough to
// leave the writer thread a core on a small machine.
constexpr auto kChildPace = std::chrono::microseconds(20);

struct Report {
  std::int64_t value;  // the counter just set, or kPauseMarker
  std::int64_t nanos;  // steady clock, taken after the set returned
};

std::int64_t now_nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

std::string key_name(std::int64_t value) {
  return "k" + std::to_string(value % kKeys);
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

[[noreturn]] void child_exit(int code) {
  ::_exit(code);
}

void report(int fd, std::int64_t value) {
  const Report r{value, now_nanos()};
  const char* data = reinterpret_cast<const char*>(&r);
  std::size_t left = sizeof r;
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) child_exit(3);  // the parent is gone
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

// The counter goes on from the largest value in the file, so that over all rounds the values
// form one history: value i was set on key "k<i % 50>".
std::int64_t next_value(const PrefsMap& values) {
  std::int64_t next = 0;
  for (const auto& entry : values) next = std::max<std::int64_t>(next, entry.second + 1);
  return next;
}

void pace(Clock::time_point& tick) {
  tick += kChildPace;
  while (Clock::now() < tick) {
  }
}

// The ways the store can take its changes to disk, each held to the same promise.
enum class Writer { kThread, kMainThread, kThreadWithoutLinks };

PrefsOptions writer_options(Writer writer) {
  PrefsOptions options;
  if (writer == Writer::kMainThread) options.writing = PrefsWriting::kMainThread;
  if (writer == Writer::kThreadWithoutLinks) {
    options.disk.link = [](const char*, const char*) {
      errno = EPERM;
      return -1;
    };
  }
  return options;
}

// The real store, driven like the game drives it: a set, then on with the frame.
[[noreturn]] void run_store_child(const std::string& path, int report_fd, Writer writer) {
  std::array<std::string, kKeys> keys;
  for (int i = 0; i < kKeys; ++i) keys[static_cast<std::size_t>(i)] = key_name(i);
  set_log_capture([report_fd](std::string_view line) {
    if (line.find("prefs: a write-out of") != std::string_view::npos)
      report(report_fd, kSlowMarker);
  });
  PrefsStore store(path, writer_options(writer));
  Clock::time_point tick = Clock::now();
  for (std::int64_t value = next_value(store.snapshot());; ++value) {
    store.set_int(keys[static_cast<std::size_t>(value % kKeys)], static_cast<int>(value));
    store.write_if_due();
    report(report_fd, value);
    pace(tick);
  }
}

// A store that patches its file: truncate the live file and write it in three chunks. It
// stops after `pause_after` chunks of the write that starts 0.15 s into the round, reports
// that, and waits on a pipe that never speaks, so the parent kills it exactly there.
[[noreturn]] void run_naive_child(const std::string& path, int report_fd, int hold_fd,
                                  int pause_after) {
  const PrefsDecodeResult loaded = decode_prefs_file(read_bytes(path));
  PrefsMap values = loaded.ok ? loaded.values : PrefsMap{};
  const Clock::time_point start = Clock::now();
  Clock::time_point tick = start;
  for (std::int64_t value = next_value(values);; ++value) {
    values[key_name(value)] = static_cast<int>(value);
    report(report_fd, value);
    if (value % 25 == 0) {
      const bool pause = Clock::now() - start > std::chrono::milliseconds(150);
      const std::string bytes = encode_prefs_file(values);
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) child_exit(4);
      const std::size_t chunk = bytes.size() / 3 + 1;
      for (int part = 0; part < 3; ++part) {
        if (pause && part == pause_after) {
          report(report_fd, kPauseMarker);
          char never = 0;
          while (::read(hold_fd, &never, 1) != 0) {
          }
          child_exit(5);
        }
        const std::string_view piece =
            std::string_view(bytes).substr(static_cast<std::size_t>(part) * chunk, chunk);
        if (::write(fd, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) {
          child_exit(6);
        }
      }
      ::close(fd);
    }
    pace(tick);
  }
}

struct Round {
  std::vector<Report> reports;  // every set the child reported, in order
  std::int64_t kill_nanos = 0;  // taken just before the kill
  bool child_died_early = false;
};

// Reports arrive as a byte stream; this keeps the part of a report split across reads.
class ReportReader {
 public:
  explicit ReportReader(int fd) : fd_(fd) {}
  // Blocks for the next batch; false at the end of the stream.
  bool read_some(std::vector<Report>& out) {
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    do {
      n = ::read(fd_, buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    pending_.append(buffer.data(), static_cast<std::size_t>(n));
    std::size_t used = 0;
    for (; used + sizeof(Report) <= pending_.size(); used += sizeof(Report)) {
      Report r{};
      std::copy_n(pending_.data() + used, sizeof r, reinterpret_cast<char*>(&r));
      out.push_back(r);
    }
    pending_.erase(0, used);
    return true;
  }

 private:
  int fd_;
  std::string pending_;
};

// Runs one child until `kill_now` says so (checked after every batch of reports), kills it
// with SIGKILL and collects everything it reported before dying.
Round run_round(const std::function<void(int report_fd, int hold_fd)>& child,
                const std::function<bool(const std::vector<Report>&)>& kill_now,
                std::int64_t extra_spin_nanos) {
  int reports[2];
  int hold[2];
  EXPECT_EQ(::pipe(reports), 0);
  EXPECT_EQ(::pipe(hold), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(reports[0]);
    ::close(hold[1]);
    child(reports[1], hold[0]);
    child_exit(2);
  }
  ::close(reports[1]);
  ::close(hold[0]);
  Round round;
  ReportReader reader(reports[0]);
  bool open = true;
  while (open && !kill_now(round.reports)) open = reader.read_some(round.reports);
  round.child_died_early = !open;
  const std::int64_t spin_until = now_nanos() + extra_spin_nanos;
  while (now_nanos() < spin_until) {
  }
  round.kill_nanos = now_nanos();
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  while (reader.read_some(round.reports)) {
  }
  ::close(reports[0]);
  ::close(hold[1]);
  return round;
}

class LogLines {
 public:
  LogLines() {
    set_log_quiet(true);
    set_log_capture([this](std::string_view line) {
      std::lock_guard guard(mutex_);
      text_ += std::string(line) + "\n";
    });
  }
  ~LogLines() {
    set_log_capture(nullptr);
    set_log_quiet(false);
  }
  std::string take() {
    std::lock_guard guard(mutex_);
    return std::exchange(text_, {});
  }

 private:
  std::mutex mutex_;
  std::string text_;
};

// The check after a kill. `floor` is the largest value that an earlier check found on disk:
// history never goes back. Returns the largest value now on disk through `on_disk_max`.
::testing::AssertionResult survived_kill(const std::string& path, const Round& round,
                                         std::int64_t floor, LogLines& log,
                                         std::int64_t& on_disk_max) {
  std::int64_t required = floor;
  std::int64_t last_set = floor;
  const bool starved = std::any_of(round.reports.begin(), round.reports.end(),
                                   [](const Report& r) { return r.value == kSlowMarker; });
  for (const Report& r : round.reports) {
    if (r.value == kPauseMarker || r.value == kSlowMarker) continue;
    last_set = std::max(last_set, r.value);
    if (!starved && r.nanos + std::chrono::nanoseconds(kDiskDeadline).count() <= round.kill_nanos) {
      required = std::max(required, r.value);
    }
  }
  log.take();
  const bool exists = fs::exists(path);
  const PrefsDecodeResult decoded = decode_prefs_file(read_bytes(path));
  PrefsMap loaded;
  {
    PrefsStore store(path);
    loaded = store.snapshot();
  }
  const std::string log_text = log.take();
  if (!exists) {
    on_disk_max = -1;
    if (required < 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no file, but value " << required << " was due";
  }
  if (!decoded.ok)
    return ::testing::AssertionFailure() << "the loader refuses it: " << decoded.error;
  if (log_text.find("not used") != std::string::npos || loaded != decoded.values) {
    return ::testing::AssertionFailure() << "the store did not load it:\n" << log_text;
  }
  const std::int64_t max = decoded.values.empty() ? -1 : next_value(decoded.values) - 1;
  // The file must be the state after exactly the values up to `max`, not a mix.
  PrefsMap expected;
  for (std::int64_t v = std::max<std::int64_t>(0, max - kKeys + 1); v <= max; ++v) {
    expected[key_name(v)] = static_cast<int>(v);
  }
  on_disk_max = max;
  if (decoded.values != expected) {
    return ::testing::AssertionFailure() << "not the state after value " << max;
  }
  if (max < required) {
    return ::testing::AssertionFailure()
           << "lost changes: value " << required
           << " was set 0.1 s before the kill, the file stops at " << max;
  }
  if (max > last_set + 1) {
    return ::testing::AssertionFailure() << "holds value " << max << ", never set";
  }
  return ::testing::AssertionSuccess() << "holds up to " << max;
}

class PrefsCrashTest : public ::testing::Test {
 protected:
  std::vector<std::string> names_containing(const std::string& part) const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.find(part) != std::string::npos) found.push_back(name);
    }
    return found;
  }

  LogLines log_;
  kilat::testing::TempFolder folder_{"kilat-prefs-crash-"};
  std::string dir_ = folder_.path();
  std::string path_ = dir_ + "/prefs.dat";
};

class PrefsCrashWriterTest : public PrefsCrashTest, public ::testing::WithParamInterface<Writer> {};

INSTANTIATE_TEST_SUITE_P(Writers, PrefsCrashWriterTest,
                         ::testing::Values(Writer::kThread, Writer::kMainThread,
                                           Writer::kThreadWithoutLinks),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                           switch (info.param) {
                             case Writer::kThread:
                               return "WriterThread";
                             case Writer::kMainThread:
                               return "MainThread";
                             case Writer::kThreadWithoutLinks:
                               return "WriterThreadWithoutLinks";
                           }
                           return "";
                         });

TEST_P(PrefsCrashWriterTest, EveryKillLeavesAGoodFileWithAllOldChanges) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Rounds end from right after the child's first set up to 0.3 s later, plus up to 1 ms.
  std::uniform_int_distribution<std::int64_t> run_nanos(0, 300'000'000);
  std::uniform_int_distribution<std::int64_t> spin_nanos(0, 1'000'000);
  constexpr int kRounds = 50;
  std::int64_t on_disk = -1;
  int rounds_with_due_changes = 0;
  int starved_rounds = 0;  // rounds whose writer was too slow for the deadline to be judged
  for (int round_number = 0; round_number < kRounds; ++round_number) {
    const std::int64_t run_for = run_nanos(random);
    const Round round = run_round([&](int fd, int) { run_store_child(path_, fd, GetParam()); },
                                  [&](const std::vector<Report>& reports) {
                                    return !reports.empty() &&
                                           reports.back().nanos - reports.front().nanos >= run_for;
                                  },
                                  spin_nanos(random));
    ASSERT_FALSE(round.child_died_early) << "round " << round_number;
    // A slow first write-out is reported before any value: the first value is what counts.
    const auto first_set = std::find_if(round.reports.begin(), round.reports.end(),
                                        [](const Report& r) { return r.value != kSlowMarker; });
    ASSERT_NE(first_set, round.reports.end());
    ASSERT_EQ(first_set->value, on_disk + 1) << "the child did not go on from the file";
    std::int64_t now_on_disk = -1;
    ASSERT_TRUE(survived_kill(path_, round, on_disk, log_, now_on_disk))
        << "round " << round_number << ", killed " << run_for / 1000 << " us after its first set";
    if (now_on_disk > on_disk) ++rounds_with_due_changes;
    if (std::any_of(round.reports.begin(), round.reports.end(),
                    [](const Report& r) { return r.value == kSlowMarker; })) {
      ++starved_rounds;
    }
    on_disk = now_on_disk;
  }
  EXPECT_GT(rounds_with_due_changes, kRounds / 2);
  RecordProperty("starved_rounds", starved_rounds);
  EXPECT_TRUE(names_containing("damaged").empty());
  EXPECT_TRUE(names_containing(".kilat-tmp-").empty());
}

// The same rounds and the same check against a writer that truncates and patches the live
// file: each kill, placed inside its write by the pipe handshake, must be caught.
TEST_F(PrefsCrashTest, CheckCatchesAnInPlaceWriter) {
  int caught = 0;
  for (int pause_after = 0; pause_after < 3; ++pause_after) {
    const Round round =
        run_round([&](int fd, int hold) { run_naive_child(path_, fd, hold, pause_after); },
                  [](const std::vector<Report>& reports) {
                    return !reports.empty() && reports.back().value == kPauseMarker;
                  },
                  0);
    ASSERT_FALSE(round.child_died_early);
    std::int64_t on_disk = -1;
    const ::testing::AssertionResult result = survived_kill(path_, round, -1, log_, on_disk);
    EXPECT_FALSE(result) << "killed after " << pause_after << " of 3 chunks";
    if (!result) ++caught;
  }
  EXPECT_EQ(caught, 3);
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Everything in a folder: names with their kind and size, to show that nothing moved.
std::map<std::string, std::string> listing(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    out[entry.path().filename().string()] =
        std::to_string(info.st_mode) + "/" + std::to_string(info.st_ino) + "/" +
        std::to_string(S_ISREG(info.st_mode) ? info.st_size : 0);
  }
  return out;
}

// The real disk, but the chosen call fails with `err` on `file` for its first `times` calls.
struct DiskFault {
  enum Call { kOpen, kRead, kFstat };
  Call call;
  int err;
  int times;
};

struct FaultyDisk {
  std::atomic<int> failures_left{0};
  std::atomic<int> file_fd{-1};
  std::vector<std::chrono::milliseconds> pauses;

  PrefsDisk make(const std::string& file, DiskFault fault) {
    failures_left = fault.times;
    PrefsDisk disk = system_prefs_disk();
    auto fail_now = [this] { return failures_left.fetch_sub(1) > 0; };
    disk.open = [this, file, fault, fail_now](const char* path, int flags) {
      if (file == path && fault.call == DiskFault::kOpen && fail_now()) {
        errno = fault.err;
        return -1;
      }
      const int fd = ::open(path, flags);
      if (file == path) file_fd = fd;
      return fd;
    };
    disk.read = [this, fault, fail_now](int fd, void* buffer, std::size_t size) -> ssize_t {
      if (fd == file_fd && fault.call == DiskFault::kRead && fail_now()) {
        errno = fault.err;
        return -1;
      }
      return ::read(fd, buffer, size);
    };
    disk.fstat = [this, fault, fail_now](int fd, struct stat* info) {
      if (fd == file_fd && fault.call == DiskFault::kFstat && fail_now()) {
        errno = fault.err;
        return -1;
      }
      return ::fstat(fd, info);
    };
    disk.pause = [this](std::chrono::milliseconds time) { pauses.push_back(time); };
    return disk;
  }
};

struct TransientCase {
  const char* name;
  DiskFault fault;
  bool on_backup;  // the fault hits the previous good file, and the live file is damaged
};

const std::vector<TransientCase> kTransientCases = {
    {"EMFILE on open", {DiskFault::kOpen, EMFILE, 0}, false},
    {"EIO on open", {DiskFault::kOpen, EIO, 0}, false},
    {"ENOMEM on open", {DiskFault::kOpen, ENOMEM, 0}, false},
    {"EACCES on open", {DiskFault::kOpen, EACCES, 0}, false},
    {"EIO on read", {DiskFault::kRead, EIO, 0}, false},
    {"EIO on fstat", {DiskFault::kFstat, EIO, 0}, false},
    {"EIO reading the backup behind a damaged file", {DiskFault::kRead, EIO, 0}, true},
};

// An error that passes after two tries costs nothing: the good file is read and used.
TEST_F(PrefsCrashTest, PassingReadErrorsAreRetried) {
  const std::string good = encode_prefs_file({{"coins", 42}});
  for (const TransientCase& c : kTransientCases) {
    if (c.on_backup) continue;
    SCOPED_TRACE(c.name);
    write_file(path_, good);
    FaultyDisk disk;
    DiskFault fault = c.fault;
    fault.times = 2;
    {
      PrefsStore store(path_, disk.make(path_, fault));
      EXPECT_EQ(store.snapshot(), (PrefsMap{{"coins", 42}}));
      EXPECT_TRUE(store.saves_changes());
      EXPECT_FALSE(store.take_unsaved_notice());
      EXPECT_EQ(disk.pauses.size(), 2U);
      store.set_int("coins", 43);
    }
    EXPECT_EQ(decode_prefs_file(read_bytes(path_)).values, (PrefsMap{{"coins", 43}}));
    EXPECT_TRUE(names_containing("damaged").empty()) << log_.take();
    fs::remove(path_);
    fs::remove(path_ + ".bak");
  }
}

// An error that lasts leaves every file where it is and saves nothing, so that the next
// start, with a healthy disk, finds the player's progress whole.
TEST_F(PrefsCrashTest, LastingReadErrorsLeaveEveryFileAndSaveNothing) {
  const std::string good = encode_prefs_file({{"coins", 42}});
  for (const TransientCase& c : kTransientCases) {
    SCOPED_TRACE(c.name);
    const std::string live = c.on_backup ? "junk" : good;
    write_file(path_, live);
    if (c.on_backup) write_file(path_ + ".bak", good);
    write_file(path_ + ".lock", "");  // the store's own, made by its first start
    const auto before = listing(dir_);
    log_.take();
    FaultyDisk disk;
    DiskFault fault = c.fault;
    fault.times = 1000;
    {
      PrefsStore store(path_, disk.make(c.on_backup ? path_ + ".bak" : path_, fault));
      EXPECT_FALSE(store.saves_changes());
      EXPECT_TRUE(store.take_unsaved_notice());
      EXPECT_FALSE(store.take_unsaved_notice()) << "the player is told once";
      EXPECT_GE(disk.pauses.size(), 3U) << "retried a few times";
      const std::string log_text = log_.take();
      EXPECT_NE(log_text.find("progress will not be saved in this run"), std::string::npos)
          << log_text;
      // The file is still there and may be good: the log must not say otherwise.
      EXPECT_EQ(log_text.find("no good file left"), std::string::npos) << log_text;
      EXPECT_NE(log_text.find("left in place; starting empty; progress"), std::string::npos)
          << log_text;
      store.set_int("coins", 0);
      store.flush();
    }
    EXPECT_EQ(listing(dir_), before);
    EXPECT_EQ(read_bytes(path_), live);
    PrefsStore next(path_);
    EXPECT_EQ(next.snapshot(), (PrefsMap{{"coins", 42}})) << log_.take();
    EXPECT_TRUE(next.saves_changes());
  }
}

struct NotAFile {
  const char* name;
  std::function<void(const std::string& path, const std::string& dir)> make;
};

// Whatever sits at the path and is not a regular file belongs to someone else: it is named in
// the log and left alone, nothing is made beside it, and the run saves nothing.
TEST_F(PrefsCrashTest, ThingsThatAreNotFilesAreLeftAlone) {
  const std::vector<NotAFile> cases = {
      {"folder with contents",
       [](const std::string& p, const std::string&) {
         fs::create_directory(p);
         write_file(p + "/notes.txt", "mine");
       }},
      {"FIFO", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); }},
      {"socket",
       [](const std::string& p, const std::string&) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         p.copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       }},
      {"link to a device",
       [](const std::string& p, const std::string&) { fs::create_symlink("/dev/null", p); }},
      {"link to a folder",
       [](const std::string& p, const std::string& d) {
         fs::create_directory(d + "/real");
         fs::create_symlink(d + "/real", p);
       }},
      {"link to nothing",
       [](const std::string& p, const std::string& d) { fs::create_symlink(d + "/gone", p); }},
      {"link loop", [](const std::string& p, const std::string&) { fs::create_symlink("p", p); }},
  };
  int n = 0;
  for (const NotAFile& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir_ + "/case" + std::to_string(n++);
    fs::create_directory(folder);
    const std::string path = folder + "/p";
    c.make(path, folder);
    const auto before = listing(folder);
    log_.take();
    {
      PrefsStore store(path);
      EXPECT_FALSE(store.saves_changes());
      EXPECT_TRUE(store.take_unsaved_notice());
      const std::string log_text = log_.take();
      EXPECT_NE(log_text.find("left alone"), std::string::npos) << log_text;
      store.set_int("coins", 5);
      EXPECT_EQ(store.get_int("coins"), 5) << "the run still plays";
      store.flush();
    }
    EXPECT_EQ(listing(folder), before);
  }
  EXPECT_EQ(read_bytes(dir_ + "/case0/p/notes.txt"), "mine");
}

// Something that is not a file where the previous good file goes stays there through
// write-outs, whether or not a good live file is there; the live file is written as usual.
TEST_F(PrefsCrashTest, ANonFileAtTheBackupNameIsLeftAlone) {
  for (const bool live_first : {false, true}) {
    SCOPED_TRACE(live_first ? "with a good live file" : "without a live file");
    const std::string folder = dir_ + (live_first ? "/live" : "/none");
    fs::create_directory(folder);
    const std::string path = folder + "/prefs.dat";
    if (live_first) write_file(path, encode_prefs_file({{"coins", 0}}));
    ASSERT_EQ(::mkfifo((path + ".bak").c_str(), 0644), 0);
    {
      PrefsStore store(path);
      EXPECT_TRUE(store.saves_changes());
      for (int value = 1; value <= 3; ++value) {
        store.set_int("coins", value);
        store.flush();
      }
    }
    struct stat info {};
    ASSERT_EQ(::lstat((path + ".bak").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(decode_prefs_file(read_bytes(path)).values, (PrefsMap{{"coins", 3}}));
    EXPECT_TRUE(names_containing(".kilat-tmp-").empty());
  }
}

// A link at the lock's name, even one to nothing, is not followed: nothing is created at its
// target, and the store writes on without a lock.
TEST_F(PrefsCrashTest, TheLockIsNeverTakenThroughALink) {
  const std::string target = dir_ + "/elsewhere";
  fs::create_symlink(target, path_ + ".lock");
  {
    PrefsStore store(path_);
    EXPECT_TRUE(store.saves_changes());
    store.set_int("coins", 1);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
  EXPECT_TRUE(fs::is_symlink(path_ + ".lock"));
  EXPECT_NE(log_.take().find("cannot lock"), std::string::npos);
  EXPECT_EQ(decode_prefs_file(read_bytes(path_)).values, (PrefsMap{{"coins", 1}}));
}

// Only names that the store makes, holding what it writes, are temporary files of its own.
TEST_F(PrefsCrashTest, OnlyTheStoresOwnTemporaryFilesAreRemoved) {
  const std::string full = encode_prefs_file({{"coins", 1}});
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"prefs.dat.kilat-tmp-123-4",
       [&](const std::string& p) { write_file(p, full.substr(0, 20)); }, true},
      {"prefs.dat.kilat-tmp-123-5", [](const std::string& p) { write_file(p, ""); }, true},
      {"prefs.dat.kilat-tmp-123-6", [](const std::string& p) { write_file(p, "kilat"); }, true},
      {"prefs.dat.kilat-tmp-9-1.bak", [&](const std::string& p) { write_file(p, full); }, true},
      {"prefs.dat.kilat-tmp-123-7", [](const std::string& p) { write_file(p, "my notes"); }, false},
      {"prefs.dat.tmp-123-4", [&](const std::string& p) { write_file(p, full); }, false},
      {"prefs.dat.kilat-tmp-12x-4", [&](const std::string& p) { write_file(p, full); }, false},
      {"prefs.dat.kilat-tmp-123-", [&](const std::string& p) { write_file(p, full); }, false},
      {"prefs.dat.kilat-tmp-1-2.old", [&](const std::string& p) { write_file(p, full); }, false},
      {"other.dat.kilat-tmp-1-1", [&](const std::string& p) { write_file(p, full); }, false},
      {"prefs.dat.kilat-tmp-123-8", [](const std::string& p) { fs::create_directory(p); }, false},
      {"prefs.dat.kilat-tmp-123-9",
       [this](const std::string& p) {
         write_file(dir_ + "/target", "");
         fs::create_symlink(dir_ + "/target", p);
       },
       false},
  };
  for (const Case& c : cases) c.make(dir_ + "/" + c.name);
  { PrefsStore store(path_); }
  for (const Case& c : cases) {
    EXPECT_EQ(fs::symlink_status(dir_ + "/" + c.name).type() == fs::file_type::not_found, c.removed)
        << c.name;
  }
  EXPECT_TRUE(fs::exists(dir_ + "/target"));
  EXPECT_NE(log_.take().find("removed 4 temporary file(s)"), std::string::npos);
}

// A write-out that takes longer than 50 ms is logged with its time; a quick one is not.
TEST_F(PrefsCrashTest, SlowWriteOutsAreLoggedWithTheirTime) {
  auto fake_now = std::make_shared<std::atomic<std::int64_t>>(0);
  PrefsDisk disk = system_prefs_disk();
  disk.now = [fake_now] { return Clock::time_point(std::chrono::milliseconds(fake_now->load())); };
  PrefsStore store(path_, disk);
  std::atomic<int> disk_ms{10};
  store.set_write_fault_for_tests([&] {
    *fake_now += disk_ms.load();
    return false;
  });
  store.set_int("a", 1);
  store.flush();
  EXPECT_EQ(log_.take().find("took"), std::string::npos);
  disk_ms = 73;
  store.set_int("a", 2);
  store.flush();
  const std::string log_text = log_.take();
  EXPECT_NE(log_text.find("prefs: a write-out of " + path_ + " took 73 ms"), std::string::npos)
      << log_text;
}

}  // namespace
}  // namespace kilat
