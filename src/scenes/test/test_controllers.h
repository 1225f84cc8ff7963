#pragma once
// The scene "test_controllers": the keyboard test character "rockman", the bat that follows it
// and the slope walker, on ground with slopes both ways.
#include "platform/core/world.h"

namespace kit {

void build_test_controllers(kilat::World& world);

}  // namespace kit
