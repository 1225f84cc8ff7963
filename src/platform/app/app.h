#pragma once
// The application: command line, the window or the headless loop, input, frame pacing, the
// preference store's life, screenshots and the scene snapshot.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kilat {

class PrefsStore;
class World;

struct AppSetup {
  std::string title = "Kilat";
  /// What --version prints after the program's name.
  std::string version;
  /// The scene that opens when the command line names none.
  std::string first_scene;
  /// Registers the game's scenes with the world.
  std::function<void(World&)> register_scenes;
  /// Runs before a run registers its scenes (not for --help or --version), told whether it is
  /// headless: such a run opens no sound device, so nothing in it is heard.
  std::function<void(bool headless)> before_run;
  /// Runs the command line's store tools (--reset, --cheat) on the store before the first scene.
  std::function<void(PrefsStore&, const std::vector<std::string>&)> run_store_tools;
  /// Makes the player of --autoplay: the step it returns runs at the start of every frame and
  /// queues its key and pointer events into the world's input, given the output size.
  std::function<std::function<void(World&, int width, int height)>()> make_autoplay;
  /// The store keys the game writes, beside the engine's own settings: when the store is full,
  /// keys that neither names give way to them. Unset, no key gives way.
  std::function<bool(std::string_view key)> own_prefs_key;
};

/// Runs the game; returns the process exit code (2 for a wrong command line).
int run_app(const AppSetup& setup, const std::vector<std::string>& args);

}  // namespace kilat
