#pragma once
// A JSON snapshot of the scene: the object tree with every object's name, tag, active flag,
// world position and children; canvases with their enabled flag; widget texts, enabled flags
// and fill amounts.
#include <string>

namespace kilat {

class World;

/// The snapshot of the world as it stands now.
std::string dump_scene_json(World& world);

}  // namespace kilat
