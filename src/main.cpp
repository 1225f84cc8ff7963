// Kilat: a ninja runs, jumps, kicks and casts lightning through an endless night.
#include <string>
#include <vector>

#include "assets/sounds.h"
#include "autoplay/autoplay.h"
#include "menus/sc_mainmenu.h"
#include "platform/app/app.h"
#include "scenes/scenes.h"
#include "screens/sc_petunjuk.h"
#include "state/game_keys.h"
#include "state/names.h"

int main(int argc, char** argv) {
  kilat::AppSetup setup;
  setup.title = "Kilat";
  setup.version = KILAT_VERSION;
  setup.first_scene = std::string(scenes::kMainMenu);
  // Sounds on helper threads while the first scene is built: it waits only for its own. Exit
  // waits for the sound each helper has in hand, so a headless run, heard by no one, leaves the
  // music (the longest recipes) unmade.
  sfx::BackgroundRendering sounds;
  setup.before_run = [&sounds](bool headless) {
    using Heard = sfx::BackgroundRendering::Heard;
    sounds = sfx::BackgroundRendering::start(headless ? Heard::No : Heard::Yes);
  };
  setup.register_scenes = register_all_scenes;
  setup.run_store_tools = [](kilat::PrefsStore& store, const std::vector<std::string>& tools) {
    for (const std::string& tool : tools) sc_mainmenu::run_store_tool(store, tool);
  };
  setup.own_prefs_key = [](std::string_view key) {
    return keys::is_game_key(key) || key == sc_petunjuk::kDoneKey;
  };
  setup.make_autoplay = [] {
    return [bot = autoplay::Autoplay()](kilat::World& world, int width, int height) mutable {
      bot.step(world, width, height);
    };
  };
  return kilat::run_app(setup, std::vector<std::string>(argv + 1, argv + argc));
}
