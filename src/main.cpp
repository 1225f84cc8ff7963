// Kilat: a ninja runs, jumps, kicks and casts lightning through an endless night.
#include <string>
#include <vector>

#include "platform/app.h"
#include "scenes/scenes.h"
#include "state/names.h"

int main(int argc, char** argv) {
  kilat::AppSetup setup;
  setup.title = "Kilat";
  setup.first_scene = std::string(scenes::kGameLevel);
  setup.register_scenes = register_all_scenes;
  return kilat::run_app(setup, std::vector<std::string>(argv + 1, argv + argc));
}
