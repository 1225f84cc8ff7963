// A headless run never touches the player's save unless told where the store is: without
// --prefs or KILAT_PREFS it uses a fresh temporary folder, gone when the run ends.
#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "platform/os/log.h"
#include "platform/store/prefs_file.h"
#include "platform/store/prefs_store.h"

namespace kilat {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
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
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

struct Probe {
  std::string path;  // the store the run used
  int coins_seen = -2;
};

// Runs a one-scene game headless; its scene reads "coins" and writes it.
int run_probe(Probe& probe, std::vector<std::string> extra_args) {
  AppSetup setup;
  setup.first_scene = "probe";
  setup.register_scenes = [&probe](World& world) {
    world.register_scene("probe", [&probe](World& w) {
      probe.path = w.prefs().path();
      probe.coins_seen = w.prefs().get_int("coins", -1);
      w.prefs().set_int("coins", 7);
    });
  };
  std::vector<std::string> args = {"--headless", "--frames", "2"};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  return run_app(setup, args);
}

class PrefsHeadlessTest : public ::testing::Test {
 protected:
  PrefsHeadlessTest() {
    set_log_quiet(true);
    env_.set("HOME", home_.path().c_str());
    env_.set("XDG_DATA_HOME", nullptr);
    env_.set("KILAT_PREFS", nullptr);
    env_.set("TMPDIR", scratch_.path().c_str());
    fs::create_directories(fs::path(real_save_).parent_path());
    std::ofstream(real_save_, std::ios::binary) << encode_prefs_file({{"coins", 42}});
  }
  ~PrefsHeadlessTest() override { set_log_quiet(false); }

  kilat::testing::TempFolder home_{"kilat-home-"};
  kilat::testing::TempFolder scratch_{"kilat-tmpdir-"};
  kilat::testing::TempFolder elsewhere_{"kilat-elsewhere-"};
  Environment env_;
  std::string real_save_ = home_.path() + "/.local/share/kilat/prefs.dat";
};

TEST_F(PrefsHeadlessTest, WithoutAPathTheRunUsesAScratchStoreThatGoesWithIt) {
  const std::string real_bytes = read_bytes(real_save_);
  Probe probe;
  ASSERT_EQ(run_probe(probe, {}), 0);
  EXPECT_EQ(probe.coins_seen, -1) << "read the player's save";
  EXPECT_TRUE(probe.path.starts_with(scratch_.path())) << probe.path;
  EXPECT_EQ(read_bytes(real_save_), real_bytes);
  EXPECT_TRUE(fs::is_empty(scratch_.path())) << "the scratch folder stayed";
}

// Each case has its own store files: none reads what another wrote.
struct GivenPathCase {
  const char* name;
  bool option;      // --prefs names the chosen store
  const char* env;  // what KILAT_PREFS names: "chosen", "other" or nothing
};

class PrefsGivenPathTest : public PrefsHeadlessTest,
                           public ::testing::WithParamInterface<GivenPathCase> {};

TEST_P(PrefsGivenPathTest, AGivenPathIsUsed) {
  const GivenPathCase& c = GetParam();
  const std::string chosen = elsewhere_.path() + "/chosen.dat";
  const std::string other = elsewhere_.path() + "/other.dat";
  std::ofstream(chosen, std::ios::binary) << encode_prefs_file({{"coins", 3}});
  std::ofstream(other, std::ios::binary) << encode_prefs_file({{"coins", 9}});
  const std::string other_bytes = read_bytes(other);
  const std::string real_bytes = read_bytes(real_save_);
  const std::string env = c.env == nullptr ? "" : c.env;
  env_.set("KILAT_PREFS", env == "chosen"  ? chosen.c_str()
                          : env == "other" ? other.c_str()
                                           : nullptr);
  std::vector<std::string> args;
  if (c.option) args = {"--prefs", chosen};
  Probe probe;
  ASSERT_EQ(run_probe(probe, args), 0);
  EXPECT_EQ(probe.path, chosen);
  EXPECT_EQ(probe.coins_seen, 3);
  EXPECT_EQ(decode_prefs_file(read_bytes(chosen)).values, (PrefsMap{{"coins", 7}}));
  EXPECT_EQ(read_bytes(other), other_bytes);
  EXPECT_EQ(read_bytes(real_save_), real_bytes);
  EXPECT_TRUE(fs::is_empty(scratch_.path())) << "a scratch store was made";
}

INSTANTIATE_TEST_SUITE_P(
    PrefsHeadless, PrefsGivenPathTest,
    ::testing::Values(GivenPathCase{"ByOption", true, nullptr},
                      GivenPathCase{"ByEnvironment", false, "chosen"},
                      // The command line says what this run plays on, whatever the shell set.
                      GivenPathCase{"OptionOverEnvironment", true, "other"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of the player's own named as the store is refused with exit 2 and a message naming
// the option; it is left byte for byte as it was and nothing is made beside it.
struct RefusalCase {
  const char* option;
  bool by_env;  // KILAT_PREFS names it, rather than --prefs
};

class PrefsRefusalTest : public PrefsHeadlessTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrefsRefusalTest, APlayersOwnFileNamedAsTheStoreIsRefusedAndLeftAsItWas) {
  const RefusalCase& c = GetParam();
  const std::string notes = elsewhere_.path() + "/notes.txt";
  const std::string bytes = "shopping: rice, tea\n";
  std::ofstream(notes, std::ios::binary) << bytes;
  std::vector<std::string> args;
  if (c.by_env) {
    env_.set("KILAT_PREFS", notes.c_str());
  } else {
    args = {"--prefs", notes};
  }
  std::ostringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  Probe probe;
  const int code = run_probe(probe, args);
  std::cerr.rdbuf(old);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(probe.coins_seen, -2) << "no scene ran";
  EXPECT_NE(err.str().find(std::string("kilat: ") + c.option + ": " + notes +
                           " is not a preference file of this game"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(read_bytes(notes), bytes);
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(elsewhere_.path()))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"notes.txt"});
}

INSTANTIATE_TEST_SUITE_P(PrefsHeadless, PrefsRefusalTest,
                         ::testing::Values(RefusalCase{"--prefs", false},
                                           RefusalCase{"KILAT_PREFS", true}),
                         [](const auto& info) {
                           return std::string(info.param.by_env ? "ByEnvironment" : "ByOption");
                         });

}  // namespace
}  // namespace kilat
