#pragma once
// The tree's include rules as data: which folder may include which of ours, and where SDL and
// Box2D may be named. One scan reads every quoted and angle-bracket include of the C++ files
// under src/, tests/, bench/, fuzz/ and tools/ and reports each broken rule with the file, the
// line, the include and the rule.
#include <filesystem>
#include <string>
#include <vector>

namespace kilat::layout {

struct Violation {
  std::string file;  // relative to the tree's root
  int line = 0;
  std::string include;  // as written, with its quotes or brackets
  std::string rule;
};

/// Every include in the tree under `root` that breaks a rule, in file and line order.
std::vector<Violation> check_tree(const std::filesystem::path& root);

/// "src/hero/sc_hero.cpp:7 includes "world/x.h": <the rule>", for a failure message.
std::string describe(const Violation& v);

}  // namespace kilat::layout
