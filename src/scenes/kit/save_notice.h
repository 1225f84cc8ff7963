#pragma once
// The notice that progress cannot be saved, for any scene: hidden unless the store says so.
#include "platform/core/world.h"

namespace kit {

/// A canvas over everything with "Progress cannot be saved right now", shown once per run of
/// the program for a few seconds when the store keeps changes in memory only.
void save_notice(kilat::World& world);

}  // namespace kit
