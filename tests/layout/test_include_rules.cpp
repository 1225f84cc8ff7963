// The include rules hold over the whole tree, and each rule catches the include it forbids: a
// one-file tree per case shows the rule firing (or not) on exactly that include.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "layout/include_rules.h"
#include "support/temp_folder.h"

namespace {

using kilat::layout::check_tree;
using kilat::layout::describe;

TEST(IncludeRules, TheTreeKeepsEveryRule) {
  const std::filesystem::path root(KILAT_SOURCE_DIR);
  // check_tree finds nothing to report in a root without the expected folders, so without this
  // check a wrong path would let the test pass unread.
  ASSERT_TRUE(std::filesystem::is_directory(root / "src" / "hero")) << root;
  // One failure per violation, so a single run lists them all.
  for (const auto& v : check_tree(root)) ADD_FAILURE() << describe(v);
}

// The parent folders are made first because an ofstream creates none. The stream is a temporary:
// it is flushed and closed at the end of its statement, before check_tree reads the file.
void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

struct IncludeCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* file;  // the one file of the fixture tree
  // Either an include or harmless code such as "int a;", for the cases where the place of the file
  // is what counts.
  const char* line;  // its text
  const char* rule;  // a piece of the rule it breaks; empty when it breaks none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IncludeCase; otherwise a failure would show the parameter as raw bytes.
void PrintTo(const IncludeCase& c, std::ostream* out) {
  *out << c.file << ": " << c.line;
}

class IncludeRuleCase : public ::testing::TestWithParam<IncludeCase> {};

// Builds the tree, scans it and expects either no violation or exactly one. The two helpers are
// written for every case and add no violation themselves, as tests/support/ has no folder row and
// they name no library.
TEST_P(IncludeRuleCase, FiresOnlyOnTheForbiddenInclude) {
  const IncludeCase& c = GetParam();
  kilat::testing::TempFolder root("include_rules_");
  write(std::filesystem::path(root.path()) / c.file, std::string(c.line) + "\n");
  // A helper that builds the run, for the engine tests' case.
  write(std::filesystem::path(root.path()) / "tests/support/run.h",
        "#pragma once\n#include \"scenes/scenes.h\"\n");
  // The counterpart of run.h: it reaches only the engine, so an engine test may include it.
  write(std::filesystem::path(root.path()) / "tests/support/clock.h",
        "#pragma once\n#include \"platform/core/time.h\"\n");
  // The mirror check needs these: without src/platform/core or src/screens, the cases under
  // tests/platform/core/ and tests/screens/ would gain a second violation. src/nowhere is left out
  // on purpose for its own case.
  for (const char* folder : {"src/platform/core", "src/hero", "src/scenes", "src/screens"})
    std::filesystem::create_directories(std::filesystem::path(root.path()) / folder);

  const auto found = check_tree(root.path());
  if (std::string(c.rule).empty()) {
    for (const auto& v : found) ADD_FAILURE() << describe(v);
    return;
  }
  // It must stop here on a wrong count, since found[0] is read next. Exactly one also shows that
  // no second rule fires on the same include: "SDL2/SDL.h" in the renderer breaks the library rule
  // but resolves to no file of ours.
  ASSERT_EQ(found.size(), 1U) << c.file;
  const std::string text = describe(found[0]);
  // The folder is compared without a closing slash, which fits both forms of the message:
  // "src/hero/a.cpp:1 includes ..." and "tests/nowhere/: ...".
  EXPECT_NE(text.find(std::filesystem::path(c.file).parent_path().string()), std::string::npos)
      << text;
  EXPECT_NE(text.find(c.rule), std::string::npos) << text;
  // Violations without an include print none, so the "int a;" cases skip this. Cutting the 9
  // characters of "#include " leaves the target with its quotes or brackets, as in <SDL.h>, just
  // as the message writes it.
  if (c.line[0] == '#') {
    EXPECT_NE(text.find(std::string(c.line).substr(9)), std::string::npos) << text;
  }
}

// Each case isolates one path through the checks. EngineTestBuildsTheRun passes the folder rule,
// as tests/support/ is allowed, and fails only through what run.h includes.
// BesideItselfByShortName has no slash in its target, so it resolves through the file on disk to
// src/hero/a.cpp, which the hero may include. A new folder row or library rule wants a case that
// fires and one that stays quiet.
INSTANTIATE_TEST_SUITE_P(
    Rules, IncludeRuleCase,
    ::testing::Values(
        IncludeCase{"HeroReadsTheHud", "src/hero/a.cpp", "#include \"screens/sc_canvas_game.h\"",
                    "hero/ may include only platform/, state/, hero/"},
        IncludeCase{"HeroReadsTheWorld", "src/hero/a.cpp", "#include \"world/sc_teks_soul.h\"",
                    "hero/ may include only"},
        IncludeCase{"WorldReadsAScreenByAngle", "src/world/a.cpp",
                    "#include <screens/sc_pause_gameplay.h>", "world/ may include only"},
        IncludeCase{"WorldClimbsByPath", "src/world/a.cpp", "#include \"../screens/x.h\"",
                    "world/ may include only"},
        IncludeCase{"EnemyReadsTheDisplay", "src/enemies/a.cpp", "#include \"screens/x.h\"",
                    "enemies/ may include only"},
        IncludeCase{"MenuReadsTheHero", "src/menus/a.cpp", "#include \"hero/sc_hero.h\"",
                    "menus/ may include only platform/, state/, menus/"},
        IncludeCase{"ScriptIncludesSceneSetup", "src/screens/a.cpp",
                    "#include \"scenes/run/hero_setup.h\"", "screens/ may include only"},
        IncludeCase{"ScriptIncludesArt", "src/world/a.cpp", "#include \"assets/art_world.h\"",
                    "world/ may include only"},
        IncludeCase{"EngineIncludesTheGame", "src/platform/core/a.cpp",
                    "#include \"hero/sc_hero.h\"", "engine includes no game code"},
        IncludeCase{"ScriptIncludesSdl", "src/screens/a.cpp", "#include <SDL.h>",
                    "SDL is the backend's business"},
        IncludeCase{"RendererIncludesSdlQuoted", "src/platform/render/a.cpp",
                    "#include \"SDL2/SDL.h\"", "SDL is the backend's business"},
        IncludeCase{"WorldIncludesBox2d", "src/world/a.cpp", "#include <box2d/box2d.h>",
                    "only the physics bridge"},
        IncludeCase{"EngineTestBuildsTheRun", "tests/platform/core/test_a.cpp",
                    "#include \"support/run.h\"",
                    "tests/support/run.h includes \"scenes/scenes.h\""},
        IncludeCase{"NewFolderWithoutARow", "src/goods/a.cpp", "int a;",
                    "every folder of src/ has its place"},
        IncludeCase{"TestFolderMirrorsNothing", "tests/nowhere/test_a.cpp", "int a;",
                    "there is no src/nowhere/"},
        IncludeCase{"ScreenReadsTheHero", "src/screens/a.cpp", "#include \"hero/sc_hero.h\"", ""},
        IncludeCase{"EnemyReadsTheDistance", "src/enemies/a.cpp",
                    "#include \"world/sc_teks_distance.h\"", ""},
        IncludeCase{"SceneSetupIncludesAll", "src/scenes/a.cpp", "#include \"menus/x.h\"", ""},
        IncludeCase{"PhysicsIncludesBox2d", "src/platform/physics/a.cpp",
                    "#include <box2d/box2d.h>", ""},
        IncludeCase{"BackendIncludesSdl", "src/platform/backend/a.cpp", "#include <SDL.h>", ""},
        IncludeCase{"GameTestIncludesSdl", "tests/screens/test_a.cpp", "#include <SDL.h>",
                    "SDL is the backend's business"},
        IncludeCase{"FloorBenchIncludesBox2d", "bench/a.cpp", "#include <box2d/box2d.h>", ""},
        IncludeCase{"EngineTestUsesEngineHelper", "tests/platform/core/test_a.cpp",
                    "#include \"support/clock.h\"", ""},
        IncludeCase{"CommentedIncludeIsNoInclude", "src/hero/a.cpp", "// #include \"screens/x.h\"",
                    ""},
        IncludeCase{"BesideItselfByShortName", "src/hero/a.cpp", "#include \"a.cpp\"", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
