// The debug log's file: a path that cannot be opened is reported, and a long log is rotated so
// that it never outgrows its limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/log.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

std::string read(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LogFileTest : public ::testing::Test {
 protected:
  ~LogFileTest() override {
    std::string ignored;
    set_log_file("", ignored);
  }
  testing::LogCapture capture;
  testing::TempFolder folder{"kilat-log-"};
};

TEST_F(LogFileTest, APathThatCannotBeOpenedGivesTheReason) {
  for (const std::string& path : {folder.path(), folder.path() + "/missing/k.log"}) {
    std::string why;
    EXPECT_FALSE(set_log_file(path, why)) << path;
    EXPECT_FALSE(why.empty()) << path;
  }
}

TEST_F(LogFileTest, AFullLogMovesToTheOlderFileAndStartsAgain) {
  // A bat that logs every frame: thousands of lines through a 1000-byte limit.
  const std::string path = folder.path() + "/k.log";
  std::ofstream(path) << kLogFirstLine << "\nfrom an earlier run\n";
  std::string why;
  ASSERT_TRUE(set_log_file(path, why, 1000)) << why;
  for (int i = 0; i < 5000; ++i) log_line("bat line " + std::to_string(i));
  EXPECT_LE(std::filesystem::file_size(path), 1000u);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 1000u);
  const std::string newest = read(path);
  EXPECT_NE(newest.find("bat line 4999\n"), std::string::npos);
  // The older file holds the lines just before the newest file's first.
  const std::string older = read(path + ".1");
  const std::size_t first = std::stoul(newest.substr(newest.find("bat line ") + 9));
  EXPECT_NE(older.find("bat line " + std::to_string(first - 1) + "\n"), std::string::npos);
}

TEST_F(LogFileTest, AnExistingFileCountsTowardTheLimit) {
  const std::string path = folder.path() + "/k.log";
  const std::string earlier = std::string(kLogFirstLine) + "\n" + std::string(970, 'x') + "\n";
  std::ofstream(path) << earlier;
  std::string why;
  ASSERT_TRUE(set_log_file(path, why, 1000)) << why;
  log_line("one more line that does not fit");
  EXPECT_EQ(read(path), std::string(kLogFirstLine) + "\none more line that does not fit\n");
  EXPECT_EQ(read(path + ".1"), earlier);
}

TEST_F(LogFileTest, AFileThatIsNotALogOfOursIsNeitherAppendedToNorRotatedOver) {
  // The user's notes at the log's name or at its older file's name stay as they are.
  const std::string path = folder.path() + "/k.log";
  for (const std::string& theirs : {path, path + ".1"}) {
    std::ofstream(theirs) << "my notes\n";
    std::string why;
    EXPECT_FALSE(set_log_file(path, why, 1000)) << theirs;
    EXPECT_NE(why.find("not written by kilat"), std::string::npos) << why;
    EXPECT_EQ(read(theirs), "my notes\n");
    std::filesystem::remove(theirs);
  }
  // An older file of ours is replaced by the rotation as before.
  std::ofstream(path + ".1") << kLogFirstLine << "\nold\n";
  std::string why;
  ASSERT_TRUE(set_log_file(path, why, 1000)) << why;
  for (int i = 0; i < 300; ++i) log_line("line " + std::to_string(i));
  EXPECT_EQ(read(path + ".1").find("old"), std::string::npos);
  EXPECT_TRUE(close_log_file(why)) << why;
}

TEST_F(LogFileTest, AUsersFileThatAppearsAtTheOlderNameStopsTheFileAndIsReported) {
  const std::string path = folder.path() + "/k.log";
  std::string why;
  ASSERT_TRUE(set_log_file(path, why, 1000)) << why;
  log_line("before");
  std::ofstream(path + ".1") << "my notes\n";
  for (int i = 0; i < 300; ++i) log_line("line " + std::to_string(i));
  EXPECT_EQ(read(path + ".1"), "my notes\n");
  EXPECT_LE(std::filesystem::file_size(path), 1000u);
  EXPECT_FALSE(close_log_file(why));
  EXPECT_NE(why.find("not rotated"), std::string::npos) << why;
}

TEST_F(LogFileTest, ControlBytesFromOutsideAreEscaped) {
  // A scene name or an input-file word that would clear the terminal or forge a line.
  const std::string path = folder.path() + "/k.log";
  std::string why;
  ASSERT_TRUE(set_log_file(path, why)) << why;
  log_line("no scene named \x1b[2J\rseed 1\nx\x7f, caf\xc3\xa9");
  const std::string escaped = "no scene named \\x1b[2J\\x0dseed 1\\x0ax\\x7f, caf\xc3\xa9";
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], escaped);
  EXPECT_EQ(read(path), std::string(kLogFirstLine) + "\n" + escaped + "\n");
}

}  // namespace
}  // namespace kilat
