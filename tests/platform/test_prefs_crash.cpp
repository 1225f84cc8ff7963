// Crash safety of the preference store: a child process writes keys and is killed with
// SIGKILL at random moments; after every kill the file must load and hold every change made
// at least 0.1 s before the kill. A deliberately naive in-place writer shows that the check
// catches a store that patches its file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/prefs_file.h"
#include "platform/prefs_store.h"

namespace kilat {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 50;
constexpr std::int64_t kPauseMarker = -1;  // a naive child reports this when it stops mid-write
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

// The real store, driven like the game drives it: a set, then on with the frame.
[[noreturn]] void run_store_child(const std::string& path, int report_fd) {
  std::array<std::string, kKeys> keys;
  for (int i = 0; i < kKeys; ++i) keys[static_cast<std::size_t>(i)] = key_name(i);
  PrefsStore store(path);
  Clock::time_point tick = Clock::now();
  for (std::int64_t value = next_value(store.snapshot());; ++value) {
    store.set_int(keys[static_cast<std::size_t>(value % kKeys)], static_cast<int>(value));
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
  for (const Report& r : round.reports) {
    if (r.value == kPauseMarker) continue;
    last_set = std::max(last_set, r.value);
    if (r.nanos + std::chrono::nanoseconds(kDiskDeadline).count() <= round.kill_nanos) {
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

TEST_F(PrefsCrashTest, EveryKillLeavesAGoodFileWithAllOldChanges) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Rounds end from right after the child's first set up to 0.3 s later, plus up to 1 ms.
  std::uniform_int_distribution<std::int64_t> run_nanos(0, 300'000'000);
  std::uniform_int_distribution<std::int64_t> spin_nanos(0, 1'000'000);
  constexpr int kRounds = 50;
  std::int64_t on_disk = -1;
  int rounds_with_due_changes = 0;
  for (int round_number = 0; round_number < kRounds; ++round_number) {
    const std::int64_t run_for = run_nanos(random);
    const Round round = run_round([&](int fd, int) { run_store_child(path_, fd); },
                                  [&](const std::vector<Report>& reports) {
                                    return !reports.empty() &&
                                           reports.back().nanos - reports.front().nanos >= run_for;
                                  },
                                  spin_nanos(random));
    ASSERT_FALSE(round.child_died_early) << "round " << round_number;
    ASSERT_FALSE(round.reports.empty());
    ASSERT_EQ(round.reports.front().value, on_disk + 1) << "the child did not go on from the file";
    std::int64_t now_on_disk = -1;
    ASSERT_TRUE(survived_kill(path_, round, on_disk, log_, now_on_disk))
        << "round " << round_number << ", killed " << run_for / 1000 << " us after its first set";
    if (now_on_disk > on_disk) ++rounds_with_due_changes;
    on_disk = now_on_disk;
  }
  EXPECT_GT(rounds_with_due_changes, kRounds / 2);
  EXPECT_TRUE(names_containing("damaged").empty());
  EXPECT_TRUE(names_containing(".tmp-").empty());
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

}  // namespace
}  // namespace kilat
