// The golden replay's trace comparison (scripts/golden.sh --compare): a changed line of a small
// trace is reported with its frame, both lines and each value that differs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kilat {
namespace {

// Index 0 is the header and index i is line i + 1 of the written file. The cases below edit these
// lines by index and quote their values, so a change here changes their expected reports. Frame
// 180 holds a text with a bar in it, the character that otherwise separates objects.
const std::vector<std::string> kTrace = {
    "# Kilat trace: seed 7, 60 fps, scene game_level; follows hero, txtSoul, boss",
    "frame 60 time=1 time_scale=1 | hero x=0 y=-1.2 darah_hero=1 alasanMati=\"\" | txtSoul "
    "jml_soul=0 | boss none | prefs kilat_hint_done=1",
    "frame 120 time=2 time_scale=1 | hero x=0 y=-0.8 darah_hero=1 alasanMati=\"\" | txtSoul "
    "jml_soul=3 | boss none",
    "frame 180 time=3 time_scale=0 | hero x=0 y=-2 darah_hero=0.7 alasanMati=\"a | b\" | txtSoul "
    "jml_soul=5 | boss x=9 y=4 darah_boss1=450 | prefs kill_bat=2",
};

// The code stays -1 if the script cannot be started or does not exit normally; no case expects -1,
// so both show up as failures.
struct Outcome {
  int code = -1;
  std::string text;
};

struct CompareCase {
  const char* name;
  std::vector<std::string> actual;
  int code;
  std::vector<std::string> said;  // each in the report
};

std::vector<std::string> with_line(std::size_t index, const std::string& line) {
  std::vector<std::string> lines = kTrace;
  lines[index] = line;
  return lines;
}

class GoldenTraceTest : public ::testing::Test {
 protected:
  void write(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
  }
  // Both files are written again on each call, so no case sees the traces of the one before. The
  // paths are in single quotes to survive spaces, and 2>&1 joins the error stream to the one the
  // pipe reads.
  Outcome compare(const std::vector<std::string>& actual) {
    write(expected_path, kTrace);
    write(actual_path, actual);
    const std::string command = "'" KILAT_SOURCE_DIR "/scripts/golden.sh' --compare '" +
                                expected_path + "' '" + actual_path + "' 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    // A line longer than the buffer comes in several pieces, which the loop joins again.
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) outcome.text += chunk.data();
    // pclose gives a wait status, not an exit code; WEXITSTATUS has a meaning only when WIFEXITED
    // holds.
    const int status = ::pclose(pipe);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }
  // The folder comes before the two paths because their initialisers call it.
  testing::TempFolder folder{"kilat-golden-"};
  std::string expected_path = folder.path() + "/expected.trace";
  std::string actual_path = folder.path() + "/actual.trace";
};

TEST_F(GoldenTraceTest, TheFirstChangedLineIsReportedWithItsFrameAndItsValues) {
  std::vector<std::string> two_changes =
      with_line(2,
                "frame 120 time=2 time_scale=1 | hero x=0 y=-0.8 darah_hero=0.7 alasanMati=\"\" | "
                "txtSoul jml_soul=3 | boss none | prefs kill_bear=1");
  // A second difference, after the one at frame 120, which is the one the report has to name.
  two_changes[3] = "frame 180 changed too";
  const CompareCase cases[] = {
      {"the same trace", kTrace, 0, {}},
      {"a value and a new key, at the first of two changed lines",
       two_changes,
       1,
       {"golden: the trace first differs at frame 120 (line 3 of " + expected_path + ")",
        "  expected: " + kTrace[2], "  actual:   " + two_changes[2],
        "  hero.darah_hero: 1 -> 0.7\n", "  prefs.kill_bear: (not there) -> 1\n"}},
      {"a key gone and an object that came; texts with spaces and bars are one value",
       with_line(3,
                 "frame 180 time=3 time_scale=0 | hero x=0 y=-2 darah_hero=0.7 "
                 "alasanMati=\"a | c\" | txtSoul jml_soul=5 | boss none"),
       1,
       {"differs at frame 180 (line 4 of", "  hero.alasanMati: \"a | b\" -> \"a | c\"\n",
        "  boss: (not there) -> none\n", "  boss.darah_boss1: 450 -> (not there)\n",
        "  prefs.kill_bat: 2 -> (not there)\n"}},
      {"another frame number",
       with_line(1, "frame 61" + kTrace[1].substr(8)),
       1,
       {"differs at frame 60 (line 2", "  frame: 60 -> 61\n"}},
      {"the header", with_line(0, "# Kilat trace: seed 8"), 1, {"differs at its header (line 1"}},
      {"a trace cut short",
       {kTrace[0], kTrace[1]},
       1,
       {"the trace ends early: after line 2; " + expected_path + " expects (line 3) " + kTrace[2]}},
      {"a trace that goes on",
       {kTrace[0], kTrace[1], kTrace[2], kTrace[3], "frame 240 time=4"},
       1,
       {"the trace goes on past the end of " + expected_path + " (4 lines), with: frame 240"}},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = compare(c.actual);
    EXPECT_EQ(outcome.code, c.code) << outcome.text;
    // Equal traces must print nothing at all, on either stream.
    if (c.code == 0) {
      EXPECT_EQ(outcome.text, "");
    }
    // Each part may stand anywhere in the report, and text around it is not checked; the next test
    // compares a whole list of values.
    for (const std::string& part : c.said)
      EXPECT_NE(outcome.text.find(part), std::string::npos) << part << "\nin\n" << outcome.text;
  }
}

// Only the values that differ are listed: the line's other objects and fields stay out.
TEST_F(GoldenTraceTest, UnchangedValuesAreNotListed) {
  // Frame 120 has no prefs in the trace, so the added part is the line's only difference.
  const Outcome outcome = compare(with_line(2, kTrace[2] + " | prefs kill_bat=1"));
  EXPECT_EQ(outcome.code, 1);
  // Cuts the report at the actual line, then drops that line too; what remains is the list of
  // values, which must be this single entry.
  const std::string listed = outcome.text.substr(outcome.text.find("  actual:"));
  EXPECT_EQ(listed.substr(listed.find('\n') + 1), "  prefs.kill_bat: (not there) -> 1\n");
}

}  // namespace
}  // namespace kilat
