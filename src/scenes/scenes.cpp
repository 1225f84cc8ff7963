#include "scenes/scenes.h"

#include "platform/world.h"

void register_all_scenes(kilat::World& /*world*/) {}
