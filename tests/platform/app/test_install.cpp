// What an installed game relies on: its version on the command line, its save in the folder SDL
// gives every game for its data, and the metainfo's screenshots being the README's pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/command_line.h"
#include "platform/core/world.h"
#include "platform/store/prefs_store.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

// Standard output of `body`, with std::cout pointed at a string while it runs.
template <class Body>
std::string captured_stdout(Body body) {
  std::ostringstream out;
  std::streambuf* old = std::cout.rdbuf(out.rdbuf());
  body();
  std::cout.rdbuf(old);
  return out.str();
}

TEST(Version, PrintsTheProgramsVersionAndStartsNothing) {
  bool scenes_built = false;
  AppSetup setup;
  setup.version = "4.5.6";
  setup.first_scene = "probe";
  setup.register_scenes = [&scenes_built](World&) { scenes_built = true; };
  int code = -1;
  const std::string out = captured_stdout([&] { code = run_app(setup, {"--version"}); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out, "kilat 4.5.6\n");
  EXPECT_FALSE(scenes_built);
  // Listed with the others, so the manual page shows it too.
  EXPECT_NE(usage_text({}).find("\n  --version "), std::string::npos);
}

// The game starts its sound helpers here, so a run must say whether anyone can hear it, and
// the help and the version, which run nothing, must start none.
TEST(BeforeRun, IsToldWhetherTheRunIsHeadlessBeforeItsScenesAndNotCalledWithoutARun) {
  testing::TempFolder folder{"kilat-before-run-"};
  std::vector<std::string> calls;
  AppSetup setup;
  setup.first_scene = "probe";
  setup.before_run = [&calls](bool headless) { calls.push_back(headless ? "headless" : "heard"); };
  setup.register_scenes = [&calls](World& world) {
    calls.push_back("scenes");
    world.register_scene("probe", [](World&) {});
  };
  (void)captured_stdout([&] { run_app(setup, {"--help"}); });
  (void)captured_stdout([&] { run_app(setup, {"--version"}); });
  EXPECT_EQ(calls, std::vector<std::string>{"scenes"}) << "--help lists the scenes, nothing more";
  calls.clear();
  EXPECT_EQ(run_app(setup, {"--headless", "--frames", "1", "--prefs", folder.path() + "/p.dat"}),
            0);
  EXPECT_EQ(calls, (std::vector<std::string>{"headless", "scenes"}));
}

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  Environment() = default;
  void set(const char* name, const char* value) {
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) set_raw(name, value);
  }

 private:
  static void set_raw(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// Where a desktop expects a game's data: the same folder SDL hands any game called "kilat".
TEST(SavePlace, IsSdlsFolderForTheGamesData) {
  testing::TempFolder home("kilat-home-");
  struct Case {
    const char* name;
    std::optional<std::string> xdg_data_home;
  };
  const Case cases[] = {
      {"HomeOnly", std::nullopt},
      {"XdgDataHome", home.path() + "/data"},
  };
  for (const Case& c : cases) {
    Environment env;
    env.set("KILAT_PREFS", nullptr);
    env.set("HOME", home.path().c_str());
    env.set("XDG_DATA_HOME", c.xdg_data_home ? c.xdg_data_home->c_str() : nullptr);
    char* sdl = SDL_GetPrefPath("", "kilat");
    ASSERT_NE(sdl, nullptr) << c.name << ": " << SDL_GetError();
    const std::string folder = sdl;
    SDL_free(sdl);
    EXPECT_EQ(default_prefs_path(), folder + "prefs.dat") << c.name;
    EXPECT_EQ(folder.rfind(c.xdg_data_home.value_or(home.path() + "/.local/share"), 0), 0u)
        << c.name << ": " << folder;
  }
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(Metainfo, ScreenshotsAreTheReadmesPictures) {
  const std::filesystem::path root = KILAT_SOURCE_DIR;
  const std::string metainfo = read_text(root / "packaging/kilat.metainfo.xml.in");
  const std::regex image("<image>@KILAT_SCREENSHOT_URL@/([^<]+)</image>");
  int images = 0;
  for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image);
       it != std::sregex_iterator(); ++it, ++images) {
    const std::string name = (*it)[1];
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "docs" / name)) << name;
    EXPECT_NE(read_text(root / "README.md").find("](docs/" + name + ")"), std::string::npos)
        << name << " is not shown in the README";
  }
  EXPECT_GT(images, 0);
  EXPECT_EQ(metainfo.find("<image>http"), std::string::npos) << "every screenshot is from docs/";
}

}  // namespace
}  // namespace kilat
