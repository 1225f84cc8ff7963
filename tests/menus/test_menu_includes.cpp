// Menu scripts reach the rest of the game only through the shared names and the engine: every
// include of ours in src/menus/ names state/, platform/ or menus/ itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(MenuIncludes, MenusIncludeOnlyStateAndPlatform) {
  const std::filesystem::path folder = std::filesystem::path(KILAT_SOURCE_DIR) / "src" / "menus";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    ++files;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = m[1];
      const bool allowed = target.starts_with("state/") || target.starts_with("platform/") ||
                           target.starts_with("menus/");
      EXPECT_TRUE(allowed) << entry.path().filename().string() << ":" << number << " includes "
                           << target;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
