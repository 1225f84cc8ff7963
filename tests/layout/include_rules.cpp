/*
 * Scans a source tree for includes that cross folder borders and returns each breach as a
 * Violation. check_tree walks the top folders and hands each code file to check_file, which holds
 * its includes against two tables: one by the file's folder, one by the library named.
 * check_mirrors then compares the folders of tests/ with those of src/, and the joined list is
 * sorted. Between the helpers a file is a string relative to the root with forward slashes, since
 * the rules are matched as plain prefixes of it.
 */
#include "layout/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace kilat::layout {
namespace {

namespace fs = std::filesystem;

// The game's folders form a hierarchy: each row lists what a folder of src/ may include. The
// hero sits lowest among the scripts because the world, the enemies and the screens read its
// flags every frame; whatever a lower script must tell a higher one goes by message, and what it
// must read of a higher one the run's setup hands it. Longest prefix wins.
struct FolderRule {
  // A prefix of the including file's path; it may name a single file, as the row for src/main.cpp
  // does. The closing slash of a folder keeps a sibling such as src/hero_old/ from matching
  // src/hero/.
  std::string_view from;
  std::vector<std::string_view> to;
  std::string_view why;
};

// Built on the first call and kept for the program's life, so the pointers rule_for returns into
// it stay valid.
const std::vector<FolderRule>& folder_rules() {
  static const std::vector<FolderRule> rules{
      {"src/platform/", {"src/platform/"}, "the engine includes no game code"},
      {"src/state/", {"src/platform/", "src/state/"}, "the shared names and keys sit under all"},
      {"src/hero/",
       {"src/platform/", "src/state/", "src/hero/"},
       "the hero is the lowest script: it tells the others by message"},
      {"src/world/",
       {"src/platform/", "src/state/", "src/hero/", "src/world/"},
       "the level, the backdrop and the counters read the hero and tell the rest by message"},
      {"src/enemies/",
       {"src/platform/", "src/state/", "src/hero/", "src/world/", "src/enemies/"},
       "the enemies read the hero and the distance and tell the rest by message"},
      {"src/screens/",
       {"src/platform/", "src/state/", "src/hero/", "src/world/", "src/enemies/", "src/screens/"},
       "the run's screens read what they show; no script of the run includes them"},
      {"src/menus/",
       {"src/platform/", "src/state/", "src/menus/"},
       "the menus reach the rest of the game only through the shared names and the engine"},
      {"src/assets/",
       {"src/platform/", "src/state/", "src/assets/"},
       "pictures and sounds are made from the engine alone and handed out by scene setup"},
      {"src/autoplay/",
       {"src/platform/", "src/state/", "src/autoplay/"},
       "the built-in player reads the scene as a player reads the screen"},
      {"src/scenes/",
       {"src/platform/", "src/state/", "src/hero/", "src/world/", "src/enemies/", "src/screens/",
        "src/menus/", "src/assets/", "src/scenes/"},
       "scene setup wires the scripts, their art and sounds; no script includes it"},
      {"src/main.cpp", {"src/"}, "the program's entry starts everything"},
      {"tests/platform/",
       {"src/platform/", "tests/support/"},
       "the engine's tests build no game: one that needs the game's scenes is a game test"},
      {"tests/layout/",
       {"tests/layout/", "tests/support/"},
       "the layout test reads the tree, not the game"},
  };
  return rules;
}

// Where a library's headers may be named at all.
struct LibraryRule {
  std::string_view library;
  // Gets the include's target without quotes or brackets, so both spellings are judged alike.
  std::function<bool(std::string_view)> names;
  std::vector<std::string_view> allowed_in;
  std::string_view why;
};

// These rules apply to every scanned file, whether or not its folder has a row above. The SDL test
// has no slash in its prefix, so it catches both "SDL.h" and "SDL2/SDL.h".
const std::vector<LibraryRule>& library_rules() {
  static const std::vector<LibraryRule> rules{
      {"Box2D",
       [](std::string_view h) { return h.starts_with("box2d/") || h.starts_with("Box2D/"); },
       {"src/platform/physics/", "bench/"},
       "only the physics bridge (and the bare floor benchmark) names Box2D"},
      {"SDL",
       [](std::string_view h) { return h.starts_with("SDL"); },
       {"src/platform/backend/", "src/platform/app/", "src/platform/web/", "tests/platform/"},
       "SDL is the backend's business: only the backend, the app, the page and their tests "
       "include it"},
  };
  return rules;
}

// Test folders that mirror no source folder: shared helpers, the golden replay, this test.
constexpr std::array kTestFoldersOfTheirOwn{"tests/support", "tests/golden", "tests/layout"};

// Include roots of our own headers: src/ for the game and the engine, tests/ for the helpers.
constexpr std::array kSourceRoots{"platform", "state", "hero",   "world",  "enemies",
                                  "screens",  "menus", "scenes", "assets", "autoplay"};
// "support/run.h" stands for tests/support/run.h. A name in these two lists is taken as ours by
// its first part alone, before the disk is asked.
constexpr std::array kTestRoots{"support", "layout"};

struct Include {
  int line = 0;
  char open = '"';
  std::string target;
  [[nodiscard]] std::string written() const {
    return std::string(1, open) + target + (open == '<' ? '>' : '"');
  }
};

// Reads the text line by line without preprocessing, so an include under an inactive #if counts
// too. The pattern must start at the line's beginning, which leaves out one behind //. A file that
// can't be opened yields an empty list.
std::vector<Include> includes_of(const fs::path& file) {
  static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch m;
    // The match points into `text`, which the next getline overwrites, so its parts are copied out
    // here.
    if (std::regex_search(text, m, pattern)) found.push_back({number, m[1].str()[0], m[2].str()});
  }
  return found;
}

bool is_code(const fs::path& p) {
  static const std::set<std::string> kinds{".h", ".hpp", ".cpp", ".cc", ".c"};
  return kinds.contains(p.extension().string());
}

// Without a slash, find gives npos and the whole target comes back; resolve therefore checks for
// the slash itself before it trusts the part as a folder.
std::string first_part(const std::string& target) {
  return target.substr(0, target.find('/'));
}

template <std::size_t N>
bool among(const std::array<const char*, N>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// The tree path an include of ours resolves to ("src/hero/sc_hero.h"), or nothing for a
// library's header.
std::optional<std::string> resolve(const fs::path& root, const std::string& from,
                                   const Include& inc) {
  // The known roots come first and need no file on disk: "hero/sc_hero.h" becomes
  // "src/hero/sc_hero.h" even if that header is absent, and in angle brackets just as in quotes.
  const std::string head = first_part(inc.target);
  if (inc.target.find('/') != std::string::npos && among(kSourceRoots, head))
    return "src/" + inc.target;
  if (inc.target.find('/') != std::string::npos && among(kTestRoots, head))
    return "tests/" + inc.target;
  // Only a quoted include is sought beside its file. From src/world/a.cpp, "../screens/x.h"
  // normalizes to src/screens/x.h, so climbing out by path meets the same rule as the full name.
  if (inc.open == '"') {
    const fs::path beside = (fs::path(from).parent_path() / inc.target).lexically_normal();
    // A target starting with a dot is ours even if it is missing; another must exist beside the
    // file, or a quoted library header would pass for one of ours.
    if (inc.target.starts_with(".") || fs::exists(root / beside)) return beside.generic_string();
  }
  return std::nullopt;
}

// Returns null for a file no row covers, such as one under bench/; check_file then applies no
// folder rule to it.
const FolderRule* rule_for(const std::string& file) {
  const FolderRule* best = nullptr;
  for (const FolderRule& r : folder_rules())
    if (file.starts_with(r.from) && (best == nullptr || r.from.size() > best->from.size()))
      best = &r;
  return best;
}

bool allowed(const FolderRule& rule, const std::string& target) {
  return std::any_of(rule.to.begin(), rule.to.end(),
                     [&](std::string_view t) { return target.starts_with(t); });
}

// Drops the four characters of "src/": "src/hero/" is shown as "hero/", while "tests/support/"
// stays whole.
std::string shown(std::string_view folder) {
  return std::string(folder.starts_with("src/") ? folder.substr(4) : folder);
}

// For the hero's row this gives "hero/ may include only platform/, state/, hero/" and then the
// reason in parentheses. The tests look for pieces of this wording.
std::string folder_text(const FolderRule& rule) {
  std::string text = shown(rule.from) + " may include only";
  for (std::size_t i = 0; i < rule.to.size(); ++i)
    text += (i == 0 ? " " : ", ") + shown(rule.to[i]);
  return text + " (" + std::string(rule.why) + ")";
}

// The first include of the game (outside the engine and the helpers) that a helper header
// reaches, directly or through other helpers.
std::optional<std::string> game_reached(const fs::path& root, const std::string& helper,
                                        std::set<std::string>& seen) {
  // A helper already visited is not searched again, which also ends the recursion when helpers
  // include each other.
  if (!seen.insert(helper).second) return std::nullopt;
  for (const Include& inc : includes_of(root / helper)) {
    const std::optional<std::string> target = resolve(root, helper, inc);
    if (!target) continue;
    if (target->starts_with("tests/support/")) {
      // Depth first: the answer names the helper that holds the offending include, not the one the
      // search began with.
      if (auto deeper = game_reached(root, *target, seen)) return deeper;
    } else if (!target->starts_with("src/platform/")) {
      return helper + " includes " + inc.written();
    }
  }
  return std::nullopt;
}

void check_file(const fs::path& root, const std::string& file, std::vector<Violation>& out) {
  const FolderRule* rule = rule_for(file);
  if (rule == nullptr && file.starts_with("src/") && file.find('/', 4) != std::string::npos) {
    out.push_back({file, 0, "", "every folder of src/ has its place in the include rules"});
  }
  for (const Include& inc : includes_of(root / file)) {
    // Checked before the folder rule and without regard to `rule`, so a file in tests/screens/,
    // which has no row, is still held to the library rules.
    for (const LibraryRule& lib : library_rules()) {
      if (!lib.names(inc.target)) continue;
      const bool here = std::any_of(lib.allowed_in.begin(), lib.allowed_in.end(),
                                    [&](std::string_view f) { return file.starts_with(f); });
      if (!here) out.push_back({file, inc.line, inc.written(), std::string(lib.why)});
    }
    // Nothing comes back for a library's header, which leaves it to the loop above.
    const std::optional<std::string> target = resolve(root, file, inc);
    if (!target || rule == nullptr) continue;
    if (!allowed(*rule, *target)) {
      out.push_back({file, inc.line, inc.written(), folder_text(*rule)});
    } else if (rule->from == "tests/platform/" && target->starts_with("tests/support/")) {
      // A fresh set for each include: two helpers that both reach the game are each reported at
      // their own line.
      std::set<std::string> seen;
      if (auto reach = game_reached(root, *target, seen))
        out.push_back({file, inc.line, inc.written(), folder_text(*rule) + ": " + *reach});
    }
  }
}

void check_mirrors(const fs::path& root, std::vector<Violation>& out) {
  // The directory iterator throws on a folder that doesn't exist, and a tree may have no tests/.
  if (!fs::is_directory(root / "tests")) return;
  for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
    if (!entry.is_directory()) continue;
    // Each level is judged by itself: tests/platform/core needs src/platform/core, and
    // tests/platform needs src/platform. The 6 below is the length of "tests/".
    const std::string folder = fs::relative(entry.path(), root).generic_string();
    const bool own = std::any_of(kTestFoldersOfTheirOwn.begin(), kTestFoldersOfTheirOwn.end(),
                                 [&](std::string_view f) {
                                   // The added slash takes in subfolders of tests/support but not
                                   // a folder that merely begins with the same letters.
                                   return folder == f || folder.starts_with(std::string(f) + "/");
                                 });
    if (own || fs::is_directory(root / "src" / folder.substr(6))) continue;
    out.push_back({folder + "/", 0, "",
                   "test folders mirror the source folders they test: there is no src/" +
                       folder.substr(6) + "/"});
  }
}

}  // namespace

// Top folders that are absent are skipped, so a wrong root gives an empty list, not an error; a
// caller has to make sure of the root itself.
std::vector<Violation> check_tree(const fs::path& root) {
  std::vector<Violation> out;
  for (const char* top : {"src", "tests", "bench", "fuzz", "tools"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && is_code(entry.path()))
        check_file(root, fs::relative(entry.path(), root).generic_string(), out);
  }
  check_mirrors(root, out);
  // Directory iteration has no fixed order, so sorting comes last, after the mirror check, to make
  // the report the same on every run.
  std::sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
    return std::tie(a.file, a.line, a.rule) < std::tie(b.file, b.line, b.rule);
  });
  return out;
}

std::string describe(const Violation& v) {
  // An empty include marks a violation of a whole file or folder; its line is 0 and is left out of
  // the text.
  if (v.include.empty()) return v.file + ": " + v.rule;
  return v.file + ":" + std::to_string(v.line) + " includes " + v.include + ": " + v.rule;
}

}  // namespace kilat::layout
