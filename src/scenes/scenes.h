#pragma once
// Every scene of the game, registered with a world by name.
namespace kilat {
class World;
}

/// Registers every scene of the game with the world.
void register_all_scenes(kilat::World& world);
