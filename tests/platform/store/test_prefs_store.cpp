// The preference store: reads and writes, persistence, damaged files, write failures, the lock.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/log.h"
#include "platform/store/prefs_file.h"
#include "platform/store/prefs_store.h"

namespace kilat {
namespace {

namespace fs = std::filesystem;

// Registers itself as the log's capture callback for its lifetime, so tests can assert on log
// lines. The callback holds a bare this, so the object must outlive every store that may still
// log. The fixture owns it, and each store is a local of the test body, so the stores go first.
class LogCapture {
 public:
  LogCapture() {
    set_log_quiet(true);
    set_log_capture([this](std::string_view line) {
      std::lock_guard guard(mutex_);  // the writer thread logs too
      // The line arrives as a view, so it is copied into an owned string before the call returns.
      lines_.emplace_back(line);
    });
  }
  ~LogCapture() {
    set_log_capture(nullptr);
    set_log_quiet(false);
  }
  // Searches each line on its own, so a part that spans two log lines is not found. The mutex is
  // mutable so that this const method can lock it.
  bool contains(std::string_view part) const {
    std::lock_guard guard(mutex_);
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string text() const {
    std::lock_guard guard(mutex_);
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
  }
  // Lets a later contains() answer for one step only. Tests with a table or a loop call it per
  // case, or a line from an earlier case would satisfy the check.
  void clear() {
    std::lock_guard guard(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A file that cannot be opened reads as an empty string, the same as an empty file. Tests that
// care about the difference ask fs::exists.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
  // the file closed before the function returns and a store opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Looks at the names directly inside the folder, without descending. The order of the result is
// whatever the directory gives, so callers check the size or a single element.
std::vector<fs::path> entries_starting(const std::string& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

// Wraps any body in a header with matching counts and a matching checksum, so that only the entry
// lines themselves can be odd. Lines are counted by their newlines, so the last entry needs one
// too. The body "a=1\nd=4\n" gives entries=2 and bytes=8.
std::string sealed_body(const std::string& body) {
  std::size_t lines = 0;
  for (char c : body) lines += c == '\n' ? 1 : 0;
  std::string file = "kilat-prefs\nversion=1\nentries=" + std::to_string(lines) +
                     "\nbytes=" + std::to_string(body.size()) + "\n" + body;
  char crc[16];
  // The checksum covers the four header lines and the body but not its own line. Eight hex digits
  // and the closing zero take 9 of the 16 bytes.
  std::snprintf(crc, sizeof crc, "%08x", crc32(file));
  return file + "crc32=" + crc + "\n";
}

// Every case runs with both writers: the writer thread and, as a build without threads has
// it, the main thread.
class PrefsStoreFixture : public ::testing::Test {
 protected:
  // Reads writing_ at the time of the call, so a test that changes the writer must do so before it
  // asks for options.
  PrefsOptions options() const {
    PrefsOptions options;
    options.writing = writing_;
    return options;
  }
  // A fresh folder per case of a table, so that cases cannot see each other's files.
  std::string case_path(const std::string& name) {
    const std::string folder = dir_ + "/" + name;
    fs::create_directories(folder);
    return folder + "/prefs.dat";
  }

  // Decodes the file independently of any open store, so tests compare what reached the disk with
  // what the store holds in memory.
  PrefsDecodeResult on_disk(const std::string& path) { return decode_prefs_file(read_bytes(path)); }

  PrefsWriting writing_ = PrefsWriting::kThread;
  // The order of these members matters: dir_ is built from folder_ and path_ from dir_, and
  // members are initialised in the order they are declared.
  LogCapture log_;
  kilat::testing::TempFolder folder_{"kilat-prefs-"};
  std::string dir_ = folder_.path();
  std::string path_ = dir_ + "/prefs.dat";
};

class PrefsStoreTest : public PrefsStoreFixture,
                       public ::testing::WithParamInterface<PrefsWriting> {
 protected:
  // Runs before each test body, so options() already carries the parameter when the body builds
  // its first store.
  void SetUp() override { writing_ = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Writers, PrefsStoreTest,
                         ::testing::Values(PrefsWriting::kThread, PrefsWriting::kMainThread),
                         [](const ::testing::TestParamInfo<PrefsWriting>& info) {
                           // The returned text becomes the last part of the test's name, as in
                           // Writers/PrefsStoreTest.LockIsReleasedWithTheStore/MainThread. It must
                           // be unique per parameter and hold only letters, digits and
                           // underscores.
                           return info.param == PrefsWriting::kThread ? "WriterThread"
                                                                      : "MainThread";
                         });

using PrefsWriterThreadTest = PrefsStoreFixture;

// Nothing is flushed here: each read must reflect the calls before it, whatever the writer has
// done by then. The fallback 17 differs from every stored value, which tells a missing key from a
// stored one.
TEST_P(PrefsStoreTest, ReadsSeeWritesAtOnce) {
  PrefsStore store(path_, options());
  EXPECT_EQ(store.path(), path_);
  EXPECT_FALSE(store.locked_by_other());
  EXPECT_FALSE(store.has_key("kill_bear"));
  EXPECT_EQ(store.get_int("kill_bear"), 0);
  EXPECT_EQ(store.get_int("kill_bear", 17), 17);

  store.set_int("kill_bear", 5);
  store.set_int("Kill_bear", -3);  // keys are case-sensitive
  EXPECT_TRUE(store.has_key("kill_bear"));
  EXPECT_EQ(store.get_int("kill_bear", 17), 5);
  EXPECT_EQ(store.get_int("Kill_bear"), -3);
  store.set_int("kill_bear", 0);  // a stored 0 is not a missing key
  EXPECT_TRUE(store.has_key("kill_bear"));
  EXPECT_EQ(store.get_int("kill_bear", 17), 0);

  store.delete_key("kill_bear");
  // Deleting a key that does not exist has no effect, as the snapshot below shows.
  store.delete_key("never_there");
  EXPECT_FALSE(store.has_key("kill_bear"));
  EXPECT_EQ(store.get_int("kill_bear", 17), 17);
  // The extra parentheses keep the commas inside the braces from being read by the macro as more
  // arguments.
  EXPECT_EQ(store.snapshot(), (PrefsMap{{"Kill_bear", -3}}));
}

// Each store lives in its own block, because the next one can write only after the previous one
// has written its changes and given up the lock.
TEST_P(PrefsStoreTest, PersistsAcrossReopen) {
  // Covers both ends of the int range and a stored zero, which must come back as a key and not as
  // an absence.
  const PrefsMap values = {{"stat_SFX", 1}, {"total_soul", INT_MAX}, {"debt", INT_MIN}, {"z", 0}};
  {
    PrefsStore store(path_, options());
    for (const auto& [key, value] : values) store.set_int(key, value);
    store.set_int("gone", 4);
    // Puts "gone" into the file first. Otherwise its absence after the reopening would not show
    // that the delete was written.
    store.flush();
    store.delete_key("gone");  // a delete alone must reach the disk too
  }                            // no flush: closing must write
  {
    PrefsStore store(path_, options());
    EXPECT_EQ(store.snapshot(), values);
    store.set_int("z", 9);
  }
  PrefsStore store(path_, options());
  EXPECT_EQ(store.get_int("z"), 9);
  EXPECT_EQ(store.get_int("total_soul"), INT_MAX);
  EXPECT_FALSE(store.has_key("gone"));
  EXPECT_FALSE(log_.contains("not used")) << log_.text();
}

// The first flush has no previous file to keep. The second writes a=2 and b=3, and the file it
// replaces, with a=1, becomes the .bak.
TEST_P(PrefsStoreTest, FlushPutsEverythingOnDiskAndKeepsThePreviousFile) {
  PrefsStore store(path_, options());
  store.set_int("a", 1);
  store.flush();
  store.set_int("a", 2);
  store.set_int("b", 3);
  store.flush();
  const PrefsDecodeResult live = on_disk(path_);
  ASSERT_TRUE(live.ok) << live.error;
  EXPECT_EQ(live.values, store.snapshot());
  const PrefsDecodeResult backup = on_disk(path_ + ".bak");
  ASSERT_TRUE(backup.ok) << backup.error;
  EXPECT_EQ(backup.values, (PrefsMap{{"a", 1}}));
  EXPECT_TRUE(entries_starting(dir_, "prefs.dat.kilat-tmp-").empty());
}

// A file system without hard links (a browser's) gets the previous file kept by a copy, with
// the same files on disk after every write-out.
TEST_P(PrefsStoreTest, WithoutLinksThePreviousFileIsKeptByCopying) {
  // The counter is shared between the test and the link function, which captures it by value and
  // so stays valid in every copy of the options. It is atomic because the writer thread may be the
  // one calling.
  auto link_calls = std::make_shared<std::atomic<int>>(0);
  PrefsOptions without_links = options();
  without_links.disk.link = [link_calls](const char*, const char*) {
    ++*link_calls;
    // Fails the way link(2) does where hard links are not supported, with -1 and the reason in
    // errno.
    errno = EPERM;
    return -1;
  };
  {
    PrefsStore store(path_, without_links);
    PrefsMap expected;
    PrefsMap previous;
    for (int round = 1; round <= 4; ++round) {
      expected["a"] = round;
      expected["k" + std::to_string(round)] = -round;
      for (const auto& [key, value] : expected) store.set_int(key, value);
      store.flush();
      const PrefsDecodeResult live = on_disk(path_);
      ASSERT_TRUE(live.ok) << live.error;
      EXPECT_EQ(live.values, expected) << "round " << round;
      // Round 1 has no earlier file, so there is no backup to check. In round 2 the live file
      // holds a=2, k1=-1 and k2=-2, and the backup holds a=1 and k1=-1.
      if (round > 1) {
        const PrefsDecodeResult backup = on_disk(path_ + ".bak");
        ASSERT_TRUE(backup.ok) << "round " << round << ": " << backup.error;
        EXPECT_EQ(backup.values, previous) << "round " << round;
      }
      previous = expected;
      EXPECT_TRUE(entries_starting(dir_, "prefs.dat.kilat-tmp-").empty()) << "round " << round;
    }
  }
  // Four write-outs made a single call: after the first refusal the store goes straight to
  // copying.
  EXPECT_EQ(link_calls->load(), 1) << "tried once, then copies";
  EXPECT_TRUE(log_.contains("the previous file is kept by copying it")) << log_.text();
  EXPECT_FALSE(log_.contains("writing on without it")) << log_.text();

  // The copy serves as the previous good file when the live file is lost.
  fs::remove(path_);
  PrefsStore reopened(path_, without_links);
  // Round 4 was the live file, now removed, so the copy left beside it is that of round 3.
  EXPECT_EQ(reopened.get_int("a"), 3);
  EXPECT_TRUE(log_.contains("using the previous good file")) << log_.text();
}

TEST_P(PrefsStoreTest, MissingLiveFileFallsBackToTheBackupAndRestoresIt) {
  {
    PrefsStore store(path_, options());
    store.set_int("a", 1);
    store.flush();
    // Left for the closing store to write, which turns the flushed file with a=1 into the backup
    // and makes a=2 the live file.
    store.set_int("a", 2);
  }
  fs::remove(path_);
  PrefsStore store(path_, options());
  EXPECT_EQ(store.get_int("a"), 1);
  EXPECT_TRUE(log_.contains("is missing; using the previous good file")) << log_.text();
  // Nothing was set since the opening, yet this flush writes. A state loaded from the backup
  // counts as pending until the live file exists again.
  store.flush();
  const PrefsDecodeResult live = on_disk(path_);
  ASSERT_TRUE(live.ok) << live.error;
  EXPECT_EQ(live.values, (PrefsMap{{"a", 1}}));
}

TEST_P(PrefsStoreTest, FirstStartIsLoggedAndWritesNothing) {
  { PrefsStore store(path_, options()); }
  EXPECT_TRUE(log_.contains("yet; starting empty")) << log_.text();
  EXPECT_FALSE(fs::exists(path_));
}

// A writer stuck in the disk must not hold up the main thread's reads, writes or requests.
TEST_F(PrefsWriterThreadTest, MainThreadNeverWaitsForTheDisk) {
  PrefsStore store(path_, options());
  std::promise<void> entered;
  std::future<void> writer_in_disk = entered.get_future();
  std::promise<void> release;
  std::shared_future<void> disk_done = release.get_future().share();
  std::atomic<bool> first{true};
  store.set_write_fault_for_tests([&] {
    // Only the first write-out blocks. Later ones must pass through, also because setting the
    // promise a second time would throw.
    if (first.exchange(false)) {
      entered.set_value();
      disk_done.wait();
    }
    // False means no fault: the held write-out carries on normally once it is released.
    return false;
  });
  store.set_int("a", 1);
  store.request_flush();
  // Without this wait the calls below could run before the writer has reached the disk, and the
  // test would prove nothing.
  writer_in_disk.wait();

  store.set_int("b", 2);
  EXPECT_EQ(store.get_int("b"), 2);
  EXPECT_TRUE(store.has_key("a"));
  EXPECT_EQ(store.snapshot().size(), 2U);
  // A second request while a write-out is under way must return as well. It is not tied to the end
  // of the first.
  store.request_flush();
  store.delete_key("a");

  // Must come before flush(), which does wait for the disk. The held write-out started with a=1,
  // so the flush has to bring both the new b and the delete of a to the file.
  release.set_value();
  store.flush();
  const PrefsDecodeResult live = on_disk(path_);
  ASSERT_TRUE(live.ok) << live.error;
  EXPECT_EQ(live.values, (PrefsMap{{"b", 2}}));
}

// Without a writer thread, write_if_due() keeps the writer's schedule on the disk's clock: at
// most one write-out per 50 ms, one per second after a failure, and flushes write at once.
TEST_F(PrefsStoreFixture, TheMainThreadWritesOnTheWritersSchedule) {
  writing_ = PrefsWriting::kMainThread;
  // The clock moves only when the test changes this number, so the exact millisecond limits can be
  // checked without sleeping.
  auto now_ms = std::make_shared<std::atomic<std::int64_t>>(1000);
  PrefsOptions timed = options();
  timed.disk.now = [now_ms] {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now_ms->load()));
  };
  PrefsStore store(path_, timed);
  EXPECT_TRUE(store.saves_changes());
  std::atomic<bool> disk_full{false};
  std::atomic<int> attempts{0};
  // Called once for each write-out attempt, so it both counts the attempts and decides whether
  // they fail.
  store.set_write_fault_for_tests([&] {
    ++attempts;
    return disk_full.load();
  });
  auto step_to = [&](std::int64_t ms) {
    *now_ms = ms;
    store.write_if_due();
  };
  auto live = [&] { return on_disk(path_).values; };

  store.set_int("a", 1);
  EXPECT_FALSE(fs::exists(path_)) << "nothing is written outside the calls";
  // The first change is written at once, as there is no earlier write-out to keep a distance from.
  step_to(1000);
  EXPECT_EQ(live(), (PrefsMap{{"a", 1}}));
  store.set_int("a", 2);
  // 49 ms after the write-out at 1000 it is too early. At 1050 the 50 ms are over and a=2 is
  // written.
  step_to(1049);
  EXPECT_EQ(live(), (PrefsMap{{"a", 1}}));
  step_to(1050);
  EXPECT_EQ(live(), (PrefsMap{{"a", 2}}));
  step_to(2000);
  EXPECT_EQ(attempts.load(), 2) << "no write-out without a change";

  disk_full = true;
  store.set_int("a", 3);
  // The last write-out was at 1050, so this attempt is due. It fails, and the one-second wait
  // counts from here: 2999 is too early and 3000 writes.
  step_to(2000);
  EXPECT_EQ(attempts.load(), 3);
  step_to(2999);
  EXPECT_EQ(attempts.load(), 3) << "a failure is retried a second later";
  disk_full = false;
  step_to(3000);
  EXPECT_EQ(live(), (PrefsMap{{"a", 3}}));

  store.set_int("a", 4);
  // The clock still reads 3000, the time of the last write-out. A requested flush ignores the 50
  // ms and, with no thread to hand the work to, has written by the time it returns.
  store.request_flush();
  EXPECT_EQ(live(), (PrefsMap{{"a", 4}}));
  store.set_int("a", 5);
  store.flush();
  EXPECT_EQ(live(), (PrefsMap{{"a", 5}}));
  store.set_int("a", 6);
  // The flush counts as a write-out too. Its time was 3000, so the next scheduled one is not due
  // before 3050.
  step_to(3001);
  EXPECT_EQ(live(), (PrefsMap{{"a", 5}}));
}

// The fault hook returns true to make a write-out fail. Two failures in a row with different
// changes show that the file stays byte for byte the same and that the changes pile up in memory.
TEST_P(PrefsStoreTest, InjectedWriteFailureKeepsTheOldFile) {
  PrefsStore store(path_, options());
  std::atomic<bool> disk_full{false};
  store.set_write_fault_for_tests([&] { return disk_full.load(); });
  store.set_int("a", 1);
  store.flush();
  const std::string good = read_bytes(path_);

  disk_full = true;
  store.set_int("b", 2);
  store.flush();
  EXPECT_TRUE(log_.contains("failed")) << log_.text();
  EXPECT_EQ(read_bytes(path_), good);
  store.set_int("c", 3);
  store.flush();
  EXPECT_EQ(read_bytes(path_), good);
  EXPECT_TRUE(entries_starting(dir_, "prefs.dat.kilat-tmp-").empty()) << "half-written temp left";

  // With no change since the failures, the state is still pending and flush() writes it.
  disk_full = false;
  store.flush();
  const PrefsDecodeResult live = on_disk(path_);
  ASSERT_TRUE(live.ok) << live.error;
  EXPECT_EQ(live.values, (PrefsMap{{"a", 1}, {"b", 2}, {"c", 3}}));
  EXPECT_TRUE(log_.contains("works again")) << log_.text();
}

// A rename over the live file that fails, or that reports success and does nothing (as
// rename(2) does for two names of one file), fails the write-out: the old file stays, no name
// is left behind per retry, and the next good write-out keeps the previous file as the backup.
TEST_P(PrefsStoreTest, FailedRenamesOverTheFileLeaveNothingBehind) {
  enum class Rename { kWorks, kFails, kDoesNothing };
  for (const Rename broken : {Rename::kFails, Rename::kDoesNothing}) {
    const bool fails = broken == Rename::kFails;
    SCOPED_TRACE(fails ? "rename fails" : "rename does nothing");
    const std::string path = case_path(fails ? "fails" : "nothing");
    const std::string folder = fs::path(path).parent_path().string();
    // Shared with the rename function inside the options, so the test can switch the behaviour
    // while the store is open.
    auto rename_to_live = std::make_shared<std::atomic<Rename>>(Rename::kWorks);
    PrefsOptions o = options();
    o.disk.rename = [rename_to_live, path](const char* from, const char* to) {
      // Only renames onto the live file are disturbed. Renames to any other name go to the real
      // call.
      if (path != to || *rename_to_live == Rename::kWorks) return ::rename(from, to);
      // Reports success without moving anything, so the store can notice only by looking at the
      // files, not at the return value.
      if (*rename_to_live == Rename::kDoesNothing) return 0;
      errno = EIO;
      return -1;
    };
    PrefsStore store(path, o);
    store.set_int("a", 1);
    store.flush();
    const std::string good = read_bytes(path);
    // Dropping the earlier lines matters most in the second pass, where the messages of the first
    // would satisfy the checks below.
    log_.clear();

    *rename_to_live = broken;
    // Each round is one more failed attempt. Several are needed, since a temporary name left
    // behind per attempt would add up.
    for (int value = 2; value <= 4; ++value) {
      store.set_int("a", value);
      store.flush();
      EXPECT_EQ(read_bytes(path), good) << value;
      EXPECT_TRUE(entries_starting(folder, "prefs.dat.kilat-tmp-").empty()) << value;
    }
    EXPECT_TRUE(log_.contains("failed at renaming over the file")) << log_.text();

    *rename_to_live = Rename::kWorks;
    // Writes the pending a=4 without a new change. The backup is a=1, the last file that was
    // really live: the failed values 2 and 3 never became one.
    store.flush();
    EXPECT_EQ(on_disk(path).values, (PrefsMap{{"a", 4}}));
    EXPECT_EQ(on_disk(path + ".bak").values, (PrefsMap{{"a", 1}}));
    EXPECT_TRUE(entries_starting(folder, "prefs.dat.kilat-tmp-").empty());
    EXPECT_TRUE(log_.contains("works again")) << log_.text();
  }
}

TEST_P(PrefsStoreTest, FailedWriteAtCloseKeepsTheOldFile) {
  {
    PrefsStore store(path_, options());
    store.set_int("a", 1);
  }
  const std::string good = read_bytes(path_);
  {
    PrefsStore store(path_, options());
    // Set before the change, so the write-out at closing, which has no later retry, is bound to
    // fail.
    store.set_write_fault_for_tests([] { return true; });
    store.set_int("a", 2);
  }
  EXPECT_EQ(read_bytes(path_), good);
  EXPECT_TRUE(log_.contains("failed")) << log_.text();
}

// The first store holds the lock for the whole test. Any other store on the path can read, and
// change its own copy in memory, but not the files.
TEST_P(PrefsStoreTest, SecondCopyReadsButNeverWrites) {
  PrefsStore first(path_, options());
  first.set_int("x", 1);
  first.flush();
  {
    PrefsStore second(path_, options());
    EXPECT_TRUE(second.locked_by_other());
    EXPECT_TRUE(log_.contains("in use by another running copy")) << log_.text();
    EXPECT_EQ(second.get_int("x"), 1);
    second.set_int("y", 2);
    EXPECT_EQ(second.get_int("y"), 2);  // its own reads still see its writes
    // Has no effect on the disk, and neither does closing the store right after it.
    second.flush();
  }
  EXPECT_FALSE(on_disk(path_).values.contains("y"));

  // The lock holds across processes too, and the second copy leaves a bad file alone.
  write_bytes(path_, "garbage");
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // The child cannot report through the test framework of its parent, so it passes its result as
  // an exit code. It leaves with _exit, which runs no destructors: the copies of the first store
  // and of the temporary folder must not write or clean up files the parent still uses.
  if (child == 0) {
    PrefsStore other(path_, options());
    const bool ok = other.locked_by_other() && read_bytes(path_) == "garbage";
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WIFEXITED comes first because a child killed by a signal has no exit code to read.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The first store writes from memory, so x=1 survives although the file was overwritten with
  // garbage in the meantime.
  first.set_int("z", 3);
  first.flush();
  EXPECT_EQ(on_disk(path_).values, (PrefsMap{{"x", 1}, {"z", 3}}));
}

TEST_P(PrefsStoreTest, LockIsReleasedWithTheStore) {
  { PrefsStore first(path_, options()); }
  PrefsStore again(path_, options());
  EXPECT_FALSE(again.locked_by_other());
}

// One key policy for set_int and for the file: what set_int accepts, the file keeps.
TEST_P(PrefsStoreTest, KeyPolicyTable) {
  struct Case {
    std::string key;
    bool accepted;
  };
  // Accepted are 1 to 256 bytes from '!' to '~' without '='. The file's own words, such as version
  // and crc32, are fine as keys, while a newline would let a key add a line of its own to the
  // file. The key with a zero byte is given its length, or the string would end at the zero.
  const std::vector<Case> cases = {
      {"kill_bear", true},
      {"missionbox27", true},
      {"!~", true},
      {"crc32", true},
      {"version", true},
      {std::string(256, 'k'), true},
      {std::string(257, 'k'), false},
      {"", false},
      {"a=b", false},
      {"=", false},
      {"a\nb", false},
      {"a\nentries=1", false},
      {"a b", false},
      {" a", false},
      {"a\r", false},
      {std::string("a\0b", 3), false},
      {"caf\xc3\xa9", false},
  };
  PrefsMap accepted;
  {
    PrefsStore store(path_, options());
    for (const Case& c : cases) {
      // Without this the first rejection would count for every key after it.
      log_.clear();
      store.set_int(c.key, 5);
      EXPECT_EQ(store.has_key(c.key), c.accepted) << c.key;
      EXPECT_EQ(store.get_int(c.key, -1), c.accepted ? 5 : -1) << c.key;
      EXPECT_EQ(log_.contains("rejected"), !c.accepted) << c.key;
      if (c.accepted) accepted[c.key] = 5;
    }
    EXPECT_EQ(store.snapshot(), accepted);
  }
  PrefsStore reopened(path_, options());
  EXPECT_EQ(reopened.snapshot(), accepted);
  // The loader must agree with set_int: if it were stricter, it would log dropped lines here.
  EXPECT_FALSE(log_.contains("dropped")) << log_.text();
}

TEST_P(PrefsStoreTest, OddLinesAreDroppedWithALogLineAndTheRestKept) {
  write_bytes(path_, sealed_body("a=1\nb=+5\nc= 3\nd=4\n"));
  PrefsStore store(path_, options());
  EXPECT_EQ(store.snapshot(), (PrefsMap{{"a", 1}, {"d", 4}}));
  EXPECT_TRUE(log_.contains("dropped 2 odd line(s)")) << log_.text();
  EXPECT_TRUE(log_.contains("line 6")) << log_.text();
  // Odd lines alone do not make the file damaged, so it is not set aside.
  EXPECT_TRUE(entries_starting(dir_, "prefs.dat.damaged-").empty());
}

// New keys stop where the file would outgrow what the loader accepts; updates go on.
TEST_P(PrefsStoreTest, FullStoreRejectsNewKeysButKeepsUpdating) {
  // Pads the number with 'k' to the longest allowed key. The digits end at the first 'k', so
  // different numbers give different keys.
  auto key_of = [](std::size_t i) {
    std::string key = std::to_string(i);
    return key + std::string(kPrefsMaxKeyBytes - key.size(), 'k');
  };
  std::size_t stored = 0;
  {
    PrefsStore store(path_, options());
    // The limit only ends the loop if the store never fills up. INT_MIN has the longest decimal
    // form of any int, so with the longest keys the store fills in the fewest steps.
    while (stored < 100000) {
      store.set_int(key_of(stored), INT_MIN);
      if (!store.has_key(key_of(stored))) break;
      ++stored;
    }
    EXPECT_TRUE(log_.contains("the store is full")) << "stored " << stored;
    EXPECT_GT(stored, 3000U);
    store.set_int(key_of(0), 7);
    EXPECT_EQ(store.get_int(key_of(0)), 7);
  }
  PrefsStore reopened(path_, options());
  // Every accepted key comes back, so a store filled to its limit still makes a file the loader
  // takes.
  EXPECT_EQ(reopened.snapshot().size(), stored);
  EXPECT_EQ(reopened.get_int(key_of(0)), 7);
  EXPECT_FALSE(log_.contains("not used")) << log_.text();
}

// Every file in a folder with its bytes: what a refused path must leave as it was.
std::map<std::string, std::string> folder_bytes(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    out[entry.path().filename().string()] = read_bytes(entry.path().string());
  return out;
}

// A path the player names may hold the player's own files: only files that begin as the
// store's do are ever set aside or replaced; anything else is refused and left as it was.
TEST_P(PrefsStoreTest, APathNamedByThePlayerNeverTakesOverItsFiles) {
  const std::string good = encode_prefs_file({{"coins", 4}});
  // Has the right first line but does not decode: recognised as the store's own, and therefore
  // allowed to be replaced.
  const std::string ours_damaged = "kilat-prefs\nversion=1\ngarbage\n";
  std::string binary;
  for (int b = 255; b >= 0; --b) binary += static_cast<char>(b);
  struct Case {
    const char* name;
    // No value means that the file is not created. An empty string means that it exists with no
    // bytes, which is refused.
    std::optional<std::string> live, backup;
    bool refused;
  };
  // The first line decides, and it must match exactly: substr(12) cuts off "kilat-prefs" and its
  // newline, so one case is a good file with just its first letter changed. A foreign file at the
  // backup's name is enough for a refusal, even beside a good live file, because a write-out would
  // replace it.
  const std::vector<Case> cases = {
      {"text", "my notes\n", std::nullopt, true},
      {"empty", "", std::nullopt, true},
      {"the first line's start only", "kilat", std::nullopt, true},
      {"binary", binary, std::nullopt, true},
      {"a store under another first line", "Kilat-prefs\n" + good.substr(12), std::nullopt, true},
      {"text at the backup's name", std::nullopt, "notes", true},
      {"text at the backup's name beside a good file", good, "notes", true},
      {"a good file", good, std::nullopt, false},
      {"a damaged file of ours", ours_damaged, std::nullopt, false},
      {"nothing yet", std::nullopt, std::nullopt, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = case_path("named" + std::to_string(n++));
    const std::string folder = fs::path(path).parent_path().string();
    if (c.live) write_bytes(path, *c.live);
    if (c.backup) write_bytes(path + ".bak", *c.backup);
    // Taken before the store opens and compared after it has closed, so a write in the
    // constructor, in flush() or at closing would show.
    const auto before = folder_bytes(folder);
    log_.clear();
    PrefsOptions named = options();
    named.named_by_user = true;
    {
      PrefsStore store(path, named);
      EXPECT_EQ(store.refusal().empty(), !c.refused) << store.refusal();
      EXPECT_EQ(store.saves_changes(), !c.refused);
      store.set_int("coins", 9);
      store.flush();
    }
    if (c.refused) {
      EXPECT_EQ(folder_bytes(folder), before);
      EXPECT_TRUE(log_.contains("is not a preference file of this game")) << log_.text();
    } else {
      EXPECT_EQ(on_disk(path).values, (PrefsMap{{"coins", 9}}));
    }
  }
  // The game's own folder keeps its promise: anything damaged there is set aside.
  const std::string own = case_path("own");
  write_bytes(own, "my notes\n");
  PrefsStore store(own, options());
  EXPECT_TRUE(store.refusal().empty());
  EXPECT_EQ(entries_starting(fs::path(own).parent_path().string(), "prefs.dat.damaged-").size(),
            1U);
}

// A store filled up by keys the game never writes still takes the game's keys: the others
// give way, the last in key order first, and the log names them. A key of the game that finds
// no room is told to the player.
TEST_P(PrefsStoreTest, TheGamesKeysAlwaysFitAndUnknownKeysGiveWay) {
  // Adding 100000 gives every number six digits, so key order is the same as number order and the
  // last key stored is also the last in order.
  auto unknown_key = [](std::size_t i) {
    std::string key = "u" + std::to_string(100000 + i);
    return key + std::string(kPrefsMaxKeyBytes - key.size(), 'k');
  };
  // Stores until a key is turned down and returns the count, which is also the number of the key
  // that found no room. The comma sets the key first and then asks whether it is there.
  auto fill = [&](PrefsStore& store) {
    std::size_t stored = 0;
    while (stored < 100000 &&
           (store.set_int(unknown_key(stored), 1), store.has_key(unknown_key(stored))))
      ++stored;
    return stored;
  };
  PrefsOptions with_game = options();
  with_game.own_key = [](std::string_view key) { return key.starts_with("game_"); };
  std::size_t stored = 0;
  PrefsMap kept;
  {
    PrefsStore store(path_, with_game);
    stored = fill(store);
    ASSERT_GT(stored, 3000U);
    // Filling the store has already logged refusals. They go, so that the checks below see only
    // what the game's keys cause.
    log_.clear();
    // As key=value lines these 30 entries come to 310 bytes, against more than a full-length key
    // for each unknown entry, so only a few of those have to go.
    for (int i = 0; i < 30; ++i) store.set_int("game_" + std::to_string(i), i);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(store.get_int("game_" + std::to_string(i), -1), i);
    EXPECT_TRUE(log_.contains("key(s) the game does not write were dropped to store"))
        << log_.text();
    // The first 20 characters hold the "u" and all six digits, enough to tell this key from the
    // others.
    EXPECT_TRUE(log_.contains(unknown_key(stored - 1).substr(0, 20))) << "the last key goes first";
    EXPECT_TRUE(store.has_key(unknown_key(0))) << "only the last keys give way";
    EXPECT_FALSE(store.take_unsaved_notice());

    store.set_int(unknown_key(stored), 1);  // unknown keys never push out anything
    EXPECT_FALSE(store.has_key(unknown_key(stored)));
    EXPECT_TRUE(log_.contains("was not stored")) << log_.text();
    // The notice is for the game's own keys. Losing an unknown one is only logged.
    EXPECT_FALSE(store.take_unsaved_notice());
    kept = store.snapshot();
    // Below stored + 30 means that at least one key gave way. Above stored - 30 means that fewer
    // than 60 did.
    EXPECT_LT(kept.size(), stored + 30);
    EXPECT_GT(kept.size(), stored - 30) << "no more give way than needed";
  }
  PrefsStore reopened(path_, with_game);
  EXPECT_EQ(reopened.snapshot(), kept);

  // Where no key may give way, the player learns that progress is not kept.
  const std::string all_own = case_path("all_own");
  // These options have no own_key, and then every key counts as the game's: none may be dropped
  // for another.
  PrefsStore full(all_own, options());
  const std::size_t filled = fill(full);  // its last key, the game's, found no room
  EXPECT_FALSE(full.has_key(unknown_key(filled)));
  EXPECT_TRUE(full.saves_changes());
  // Asking also clears the notice, so the second call returns false.
  EXPECT_TRUE(full.take_unsaved_notice());
  EXPECT_FALSE(full.take_unsaved_notice()) << "told once";
}

enum class Backup { kGood, kNone, kDamaged };

// One way to damage a file: make writes the bad content to the path it is given.
struct BadFile {
  const char* name;
  std::function<void(const std::string&)> make;
};

std::vector<BadFile> bad_files() {
  const std::string valid = encode_prefs_file({{"coins", 7}, {"kills", 3}});
  std::string binary;
  for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
  std::string flipped = valid;
  // Changes one bit and keeps the length, so the size alone does not give the damage away.
  flipped[valid.size() / 2] ^= 0x10;
  // The functions run after this one has returned, so they capture their strings by value. The
  // huge file is one byte over the limit, and the text garbage looks like an entry but has no
  // header.
  return {
      {"empty", [](const std::string& p) { write_bytes(p, ""); }},
      {"text garbage", [](const std::string& p) { write_bytes(p, "coins=999999\n"); }},
      {"binary garbage", [binary](const std::string& p) { write_bytes(p, binary); }},
      {"truncated", [valid](const std::string& p) { write_bytes(p, valid.substr(0, 30)); }},
      {"byte changed", [flipped](const std::string& p) { write_bytes(p, flipped); }},
      {"huge",
       [](const std::string& p) { write_bytes(p, std::string(kPrefsMaxFileBytes + 1, 'x')); }},
  };
}

// Combines each bad live file with a good, a missing and a damaged backup. In all of them the
// damaged bytes must survive under another name, the log must say so, and the store must go on
// saving.
TEST_P(PrefsStoreTest, DamagedFilesTable) {
  int n = 0;
  for (const BadFile& bad : bad_files()) {
    for (Backup backup : {Backup::kGood, Backup::kNone, Backup::kDamaged}) {
      SCOPED_TRACE(std::string(bad.name) + ", backup " + std::to_string(static_cast<int>(backup)));
      const std::string path = case_path("case" + std::to_string(n++));
      const std::string folder = fs::path(path).parent_path().string();
      if (backup == Backup::kGood) write_bytes(path + ".bak", encode_prefs_file({{"coins", 42}}));
      if (backup == Backup::kDamaged) write_bytes(path + ".bak", "junk");
      bad.make(path);
      const std::string original = read_bytes(path);
      log_.clear();

      PrefsStore store(path, options());
      if (backup == Backup::kGood) {
        EXPECT_EQ(store.snapshot(), (PrefsMap{{"coins", 42}}));
        EXPECT_TRUE(log_.contains("using the previous good file")) << log_.text();
      } else {
        EXPECT_TRUE(store.snapshot().empty());
        EXPECT_TRUE(log_.contains("no good file left")) << log_.text();  // never silent
      }
      EXPECT_TRUE(log_.contains("damaged file set aside as")) << log_.text();
      // This prefix does not match a damaged backup, whose name goes on with .bak after prefs.dat,
      // so the two are counted apart.
      const std::vector<fs::path> aside = entries_starting(folder, "prefs.dat.damaged-");
      // Stops the test here if there is no such file, as the next line reads the first element.
      ASSERT_EQ(aside.size(), 1U) << log_.text();
      EXPECT_EQ(read_bytes(aside[0].string()), original);
      EXPECT_EQ(entries_starting(folder, "prefs.dat.bak.damaged-").size(),
                backup == Backup::kDamaged ? 1U : 0U);

      store.set_int("after", 1);
      store.flush();
      const PrefsDecodeResult live = on_disk(path);
      ASSERT_TRUE(live.ok) << live.error;
      EXPECT_EQ(live.values, store.snapshot());
    }
  }
}

// Every truncation and every single-byte change of the live file is caught by the store,
// which then starts from the previous good file.
TEST_P(PrefsStoreTest, EveryDamageOfTheLiveFileFallsBackToTheBackup) {
  const std::string previous = encode_prefs_file({{"coins", 42}});
  const std::string valid = encode_prefs_file({{"coins", 43}, {"kills", 7}});
  std::vector<std::string> damaged;
  // From the empty file up to all but the last byte. The full length is left out, being the valid
  // file.
  for (std::size_t length = 0; length < valid.size(); ++length) {
    damaged.push_back(valid.substr(0, length));
  }
  for (std::size_t at = 0; at < valid.size(); ++at) {
    // The lowest bit, the bit that switches the case of a letter, and the top bit, which takes the
    // byte out of ASCII. Each byte of the file gets all three, the checksum line included.
    for (int change : {0x01, 0x20, 0x80}) {
      damaged.push_back(valid);
      damaged.back()[at] = static_cast<char>(damaged.back()[at] ^ change);
    }
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string path = case_path("v" + std::to_string(i));
    write_bytes(path + ".bak", previous);
    write_bytes(path, damaged[i]);
    log_.clear();
    PrefsStore store(path, options());
    // Asserts rather than expects, so a fault in the loader stops at the first variant instead of
    // failing for hundreds.
    ASSERT_EQ(store.snapshot(), (PrefsMap{{"coins", 42}})) << "variant " << i;
    ASSERT_TRUE(log_.contains("damaged file set aside as")) << "variant " << i;
  }
}

TEST(PrefsDefaultPath, EnvironmentTable) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"KILAT_PREFS", "XDG_DATA_HOME", "HOME"}) {
    // Copied into a string because the pointer from getenv may not survive the setenv calls below.
    // No value records that the variable was unset, which is not the same as empty.
    const char* value = std::getenv(name);
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
  }
  struct Case {
    const char* kilat_prefs;
    const char* xdg_data_home;
    const char* home;
    std::string expected;
  };
  // KILAT_PREFS wins and is used as it is, but an empty one counts as unset. Next comes
  // XDG_DATA_HOME, which is ignored if relative, and then HOME with .local/share.
  const std::vector<Case> cases = {
      {"/elsewhere/p.dat", "/data", "/home/u", "/elsewhere/p.dat"},
      {"", "/data", "/home/u", "/data/kilat/prefs.dat"},
      {nullptr, "/data", "/home/u", "/data/kilat/prefs.dat"},
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/kilat/prefs.dat"},
      {nullptr, "relative/data", "/home/u", "/home/u/.local/share/kilat/prefs.dat"},
  };
  auto put = [](const char* name, const char* value) {
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  };
  for (const Case& c : cases) {
    put("KILAT_PREFS", c.kilat_prefs);
    put("XDG_DATA_HOME", c.xdg_data_home);
    put("HOME", c.home);
    EXPECT_EQ(default_prefs_path(), c.expected);
  }
  // Puts the process's environment back for the tests that run after this one. The checks above
  // are expectations, not assertions, so a failed one does not skip this.
  for (const Saved& s : saved) put(s.name, s.value ? s.value->c_str() : nullptr);
}

TEST(PrefsSaturatingAdd, Table) {
  struct Case {
    int a, b, sum;
  };
  // Sums outside the int range stop at its end: 2147483000 + 1000 would be 2147484000, above
  // INT_MAX at 2147483647. Sums that land exactly on an end, or mix INT_MAX with INT_MIN to give
  // -1, must come out unclamped.
  const std::vector<Case> cases = {
      {1, 2, 3},
      {-5, 5, 0},
      {INT_MAX, 0, INT_MAX},
      {INT_MAX, 1, INT_MAX},
      {INT_MAX - 1, 1, INT_MAX},
      {2147483000, 1000, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, -1, INT_MIN},
      {INT_MIN, INT_MIN, INT_MIN},
      {INT_MIN + 1, -1, INT_MIN},
      {INT_MAX, INT_MIN, -1},
      {INT_MAX, -1, INT_MAX - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saturating_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    // The same pair the other way round, since a range check that looks at the sign of one operand
    // could pass in one order only.
    EXPECT_EQ(saturating_add(c.b, c.a), c.sum) << c.b << " + " << c.a;
  }
}

}  // namespace
}  // namespace kilat
