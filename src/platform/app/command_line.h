#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kilat {

struct Options {
  std::string scene;  // empty: the game's first scene
  bool headless = false;
  long frames = -1;  // -1: run until quit
  std::uint64_t seed = 0;
  bool seed_given = false;
  int fps = 60;
  std::string prefs_path;  // empty: $KILAT_PREFS, then the per-user data folder
  std::string screenshot;
  int width = 1280;
  int height = 720;
  std::string input_file;
  std::string dump_file;  // "-" for standard output
  std::string log_file;
  /// Store tools run before the first scene, in order: "missions", "history", "upgrades",
  /// "currency", "all" (from --reset) and "cheat" (from --cheat).
  std::vector<std::string> store_tools;
  std::string stats_file;  // "-" for standard output
  bool draw = false;       // headless runs draw every frame off screen
  bool autoplay = false;   // the built-in player plays
  std::string record_file;
  std::string trace_file;                  // "-" for standard output
  std::vector<std::string> trace_objects;  // the objects each trace line follows, by name
  bool help = false;
  bool version = false;
};

struct ParseResult {
  std::optional<Options> options;  // empty on error
  std::string error;
};

/// Parses the arguments after the program name.
ParseResult parse_command_line(const std::vector<std::string>& args);

/// The text that --help prints, with the game's scene names.
std::string usage_text(const std::vector<std::string>& scenes);

}  // namespace kilat
