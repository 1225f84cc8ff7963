#pragma once
// A JSON snapshot of the scene for tests and replays: the frame, time and time scale; every stored
// preference; the object tree with each object's name, tag, active flag, world position and
// rotation, its scripts' dumped fields (KILAT_FIELDS), its body's velocity, its sprite's colour,
// the enabled flags of its renderers and canvas, its audio players, and for widgets their
// rectangle on the output in pixels, button, text and image state.
#include <string>

namespace kilat {

class World;

/// The snapshot of the world as it stands now, widgets laid out on an output of that size.
std::string dump_scene_json(World& world, int output_width, int output_height);

}  // namespace kilat
