// The command line against hostile and careless values, run on the real binary: every option
// with a missing, wrong or huge value, or a path that is a folder, a FIFO, a device, a link to
// a user's file or a user's file itself, fails with a message that names the option, never
// crashes or hangs, and leaves every file it did not write byte for byte as it was. A full disk
// (a file size limit) makes each output fail with exit code 1 and its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/kilat_process.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

namespace fs = std::filesystem;

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Case {
  std::vector<std::string> args;
  std::string option;  // named in the message
  std::string reason;  // part of the message
};

// A user's folder: notes, a picture of theirs, links to them, a FIFO, a folder and a file too
// large for an input file.
class UserFolder : public ::testing::Test {
 protected:
  UserFolder() {
    const std::string& d = folder.path();
    std::ofstream(d + "/notes.txt") << "my notes\n";
    std::ofstream(d + "/photo.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n", 8) << "my picture";
    fs::create_symlink("notes.txt", d + "/link.txt");
    fs::create_symlink("photo.png", d + "/link.png");
    ::mkfifo((d + "/fifo.txt").c_str(), 0644);
    ::mkfifo((d + "/fifo.png").c_str(), 0644);
    fs::create_directory(d + "/sub.txt");
    fs::create_directory(d + "/sub.png");
    fs::create_directory(d + "/tmp");
    // Sparse: 17 MiB that take no disk.
    std::ofstream(d + "/big.txt") << "1 press Space\n";
    fs::resize_file(d + "/big.txt", 17u << 20);
    before = snapshot();
  }

  // Every entry of the folder but the child's stdout: its kind and, for files, its bytes.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      const std::string name = fs::relative(entry.path(), folder.path()).string();
      if (name == ".stdout") continue;
      const fs::file_status st = fs::symlink_status(entry.path());
      std::string& what = entries[name];
      if (fs::is_symlink(st))
        what = "link to " + fs::read_symlink(entry.path()).string();
      else if (fs::is_fifo(st))
        what = "fifo";
      else if (fs::is_directory(st))
        what = "folder";
      else if (name == "big.txt")
        what = std::to_string(fs::file_size(entry.path()));
      else
        what = read(entry.path().string());
    }
    return entries;
  }

  testing::KilatProcess::Setup setup(long file_size_limit = -1) const {
    return {folder.path(), file_size_limit, folder.path() + "/tmp"};
  }

  // Runs each case and checks the exit code, the message and that nothing of the user's moved.
  void expect_refused(const std::vector<Case>& cases, int code) {
    for (const Case& c : cases) {
      std::vector<std::string> args = {"--headless", "--frames", "2"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      testing::KilatProcess run(args, setup());
      const std::string words = ::testing::PrintToString(c.args);
      EXPECT_EQ(run.finish(), code) << words << "\n" << run.err();
      EXPECT_EQ(run.ended_by_signal(), 0) << words;
      EXPECT_NE(run.err().find("kilat: " + c.option), std::string::npos) << words << "\n"
                                                                         << run.err();
      EXPECT_NE(run.err().find(c.reason), std::string::npos) << words << "\n" << run.err();
      EXPECT_EQ(snapshot(), before) << words;
    }
  }

  testing::TempFolder folder{"kilat-cli-"};
  std::map<std::string, std::string> before;
};

TEST_F(UserFolder, MissingWrongAndHugeValuesAreRefusedByName) {
  std::vector<Case> cases;
  for (const char* option :
       {"--scene", "--frames", "--seed", "--fps", "--prefs", "--screenshot", "--size", "--input",
        "--dump", "--log", "--reset", "--stats", "--record", "--trace", "--trace-object"})
    cases.push_back({{option}, option, "needs"});
  // The value-less forms say what they take rather than what they need.
  for (Case& c : cases)
    if (c.option == "--fps" || c.option == "--size" || c.option == "--reset") c.reason = "takes";
  const std::string long_name(5000, 'a');
  const std::vector<Case> wrong = {
      {{"--scene", "nowhere"}, "--scene", "no scene named"},
      {{"--scene", std::string(100000, 's')}, "--scene", "no scene named"},
      {{"--frames", "ten"}, "--frames", "whole number"},
      {{"--frames", "-1"}, "--frames", "whole number"},
      {{"--frames", "99999999999999999999"}, "--frames", "whole number"},
      {{"--seed", "18446744073709551616"}, "--seed", "whole number"},
      {{"--fps", "99999999999"}, "--fps", "30 or 60"},
      {{"--size", "99999x99999"}, "--size", "8192"},
      {{"--size", "1280x"}, "--size", "WxH"},
      {{"--reset", "everything"}, "--reset", "missions"},
      {{"--screenshot", "shot.jpg"}, "--screenshot", ".png"},
      {{"--input", "notes.txt"}, "--input", "line 1"},
      {{"--input", "big.txt"}, "--input", "16 MiB"},
      {{"--input", "none.txt"}, "--input", "No such file"},
      {{"--input", "/proc/self/mem"}, "--input", "Input/output error"},
      {{"--dump", "missing/d.json"}, "--dump", "no folder"},
      {{"--dump", long_name}, "--dump", "File name too long"},
      {{"--log", long_name}, "--log", "File name too long"},
      {{"--record", long_name}, "--record", "File name too long"},
      {{"--trace", long_name}, "--trace", "File name too long"},
      {{"--trace-object", "hero"}, "--trace-object", "needs --trace"},
      {{"--stats", "missing/s.json"}, "--stats", "no folder"},
      {{"--screenshot", long_name + ".png"}, "--screenshot", "File name too long"},
  };
  cases.insert(cases.end(), wrong.begin(), wrong.end());
  expect_refused(cases, 2);
}

// The file options, each with the name of a file it would write or read.
struct FileOption {
  std::string option;
  std::string ext;
};
const FileOption kFileOptions[] = {
    {"--dump", ".txt"}, {"--stats", ".txt"}, {"--screenshot", ".png"}, {"--record", ".txt"},
    {"--log", ".txt"},  {"--input", ".txt"}, {"--trace", ".txt"}};

TEST_F(UserFolder, FoldersFifosDevicesLinksAndUsersFilesAreLeftAlone) {
  std::vector<Case> cases;
  for (const auto& [option, ext] : kFileOptions) {
    const std::string users_file = ext == ".png" ? "photo.png" : "notes.txt";
    cases.push_back({{option, "sub" + ext}, option, "folder"});
    cases.push_back({{option, "fifo" + ext}, option, "not a regular file"});
    cases.push_back({{option, "link" + ext}, option, option == "--input" ? "line 1" : "link"});
    if (option != "--input") cases.push_back({{option, users_file}, option, "not written by"});
    // A device name cannot end in .png without making one, which needs root.
    if (ext != ".png") {
      for (const char* device : {"/dev/null", "/dev/zero", "/dev/full"})
        cases.push_back({{option, device}, option, "not a regular file"});
    }
  }
  expect_refused(cases, 2);
}

TEST_F(UserFolder, TheOlderLogAndTheRecordingsStoreCopyAreTheUsersToo) {
  std::ofstream(folder.path() + "/k.log.1") << "my notes\n";
  std::ofstream(folder.path() + "/r.txt.prefs") << "kilat-prefs\nmy store\n";
  std::ofstream(folder.path() + "/s.txt.prefs") << "my notes\n";
  std::ofstream(folder.path() + "/s.txt") << "# Kilat recording: an earlier one\n";
  before = snapshot();
  expect_refused(
      {
          {{"--log", "k.log"}, "--log", "k.log.1 exists and was not written by"},
          // A store file with no recording of ours beside it is not a copy of ours.
          {{"--record", "r.txt", "--cheat"}, "--record", "beside no recording"},
          {{"--record", "s.txt", "--cheat"}, "--record", "s.txt.prefs exists"},
      },
      2);
}

TEST_F(UserFolder, TheRecordingNeverTakesTheLiveStore) {
  // Both ways round: the recording's copy, or the recording itself, at the store's name.
  for (const auto& [store, record] : {std::pair{"rec.prefs", "rec"}, std::pair{"rec", "rec"}}) {
    testing::KilatProcess first({"--headless", "--frames", "2", "--cheat", "--prefs", store},
                                setup());
    ASSERT_EQ(first.finish(), 0) << first.err();
    const std::string stored = read(folder.path() + "/" + store);
    before = snapshot();
    expect_refused({{{"--prefs", store, "--record", record}, "--record", "the store"}}, 2);
    EXPECT_EQ(read(folder.path() + "/" + store), stored);
    fs::remove(folder.path() + "/" + std::string(store));
    fs::remove(folder.path() + "/" + std::string(store) + ".lock");
    fs::remove(folder.path() + "/" + std::string(store) + ".bak");
  }
}

TEST_F(UserFolder, OutputsOfAnEarlierRunAreReplaced) {
  const std::vector<std::string> args = {"--headless",   "--frames", "2",        "--cheat",
                                         "--dump",       "d.json",   "--stats",  "s.json",
                                         "--log",        "k.log",    "--record", "r.txt",
                                         "--screenshot", "shot.png", "--trace",  "t.txt"};
  for (int round = 0; round < 2; ++round) {
    testing::KilatProcess run(args, setup());
    ASSERT_EQ(run.finish(), 0) << "round " << round << "\n" << run.err();
  }
  EXPECT_EQ(read(folder.path() + "/r.txt").rfind("# Kilat recording:", 0), 0u);
  EXPECT_EQ(read(folder.path() + "/r.txt.prefs").rfind("kilat-prefs\n", 0), 0u);
  EXPECT_EQ(read(folder.path() + "/t.txt").rfind("# Kilat trace:", 0), 0u);
  // The log keeps both runs; the other outputs hold the second.
  const std::string log = read(folder.path() + "/k.log");
  EXPECT_EQ(log.rfind("# Kilat debug log\n", 0), 0u);
  EXPECT_NE(log.find("seed 1", log.find("seed 1") + 1), std::string::npos) << log;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().string().find("kilat-tmp"), std::string::npos) << entry.path();
}

TEST_F(UserFolder, AFullDiskFailsEachOutputWithCode1AndItsReason) {
  // Outputs of an earlier run: a failed write must leave them whole, not cut short.
  std::ofstream(folder.path() + "/d.json") << "{\"scene\": \"earlier\"}\n";
  std::ofstream(folder.path() + "/s.json") << "{\"frames\": 7}\n";
  before = snapshot();
  for (const auto& [option, value] :
       std::vector<std::pair<std::string, std::string>>{{"--dump", "d.json"},
                                                        {"--dump", "-"},
                                                        {"--stats", "s.json"},
                                                        {"--stats", "-"},
                                                        {"--screenshot", "shot.png"},
                                                        {"--record", "r.txt"},
                                                        {"--trace", "t.txt"},
                                                        {"--trace", "-"},
                                                        {"--log", "k.log"}}) {
    // Every write past the first 16 bytes fails, as on a disk that is full.
    testing::KilatProcess run({"--headless", "--frames", "2", "--cheat", option, value}, setup(16));
    EXPECT_EQ(run.finish(), 1) << option << "\n" << run.err();
    EXPECT_NE(run.err().find("kilat: " + option + ": cannot write"), std::string::npos)
        << run.err();
    EXPECT_NE(run.err().find("File too large"), std::string::npos) << run.err();
    // What was there before is as it was, and nothing half-written is left behind.
    for (const auto& [name, what] : before) EXPECT_EQ(snapshot()[name], what) << name;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().string().find("kilat-tmp"), std::string::npos) << entry.path();
    EXPECT_TRUE(fs::is_empty(folder.path() + "/tmp")) << option;
  }
}

TEST_F(UserFolder, StopSignalsEndAnEndlessRunCleanly) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // The largest frame count there is: the run starts (nothing is reserved for it) and goes on
    // until the signal.
    testing::KilatProcess run(
        {"--headless", "--frames", "9223372036854775807", "--stats", "s.json", "--dump", "d.json"},
        setup());
    ASSERT_TRUE(run.wait_for_line("ads: banner")) << run.err();
    ASSERT_FALSE(fs::is_empty(folder.path() + "/tmp")) << "the scratch store is made";
    run.send(signal);
    EXPECT_EQ(run.finish(), 128 + signal) << run.err();
    EXPECT_EQ(run.ended_by_signal(), 0) << "it exits, not dies";
    EXPECT_NE(run.err().find("stopped by signal " + std::to_string(signal)), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder.path() + "/tmp")) << "the scratch store is removed";
    EXPECT_EQ(read(folder.path() + "/s.json").rfind("{\"frames\": ", 0), 0u);
    EXPECT_EQ(read(folder.path() + "/d.json").rfind("{\"scene\": ", 0), 0u);
  }
}

TEST_F(UserFolder, ControlBytesFromTheCommandLineAndTheInputFileAreEscaped) {
  std::ofstream(folder.path() + "/in.txt") << "1 press \x1b[2JSpace\n";
  std::ofstream(folder.path() + "/send.txt") << "1 send \"\x1b]0;owned\x07\" hit\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--scene", "\x1b[31mred\r"},
                                               std::vector<std::string>{"--input", "in.txt"},
                                               std::vector<std::string>{"--input", "send.txt"},
                                               std::vector<std::string>{"--bogus\x1b[H"}}) {
    std::vector<std::string> all = {"--headless", "--frames", "2"};
    all.insert(all.end(), args.begin(), args.end());
    testing::KilatProcess run(all, setup());
    run.finish();
    EXPECT_EQ(run.err().find_first_of("\x1b\r\x07"), std::string::npos) << run.err();
    EXPECT_NE(run.err().find("\\x1b"), std::string::npos) << run.err();
  }
}

}  // namespace
}  // namespace kilat
