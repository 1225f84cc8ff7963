// The debug log's file: a path that cannot be opened is reported, and a long log is rotated so
// that it never outgrows its limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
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
  std::ofstream(path) << "from an earlier run\n";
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
  std::ofstream(path) << std::string(990, 'x') << "\n";
  std::string why;
  ASSERT_TRUE(set_log_file(path, why, 1000)) << why;
  log_line("one more line that does not fit");
  EXPECT_EQ(read(path), "one more line that does not fit\n");
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), 991u);
}

}  // namespace
}  // namespace kilat
