#pragma once
// A JSON snapshot of the scene for tests and replays: the frame, time and time scale; every stored
// preference; the object tree with each object's name, tag, active flag, world position and
// rotation, its scripts' dumped fields (KILAT_FIELDS), its body's velocity, its sprite's colour,
// the enabled flags of its renderers and canvas, its audio players, and for widgets their
// rectangle on the output in pixels, button, text and image state.
#include <string>

namespace kilat {

class GameObject;
class World;

/// The snapshot of the world as it stands now, widgets laid out on an output of that size.
std::string dump_scene_json(World& world, int output_width, int output_height);

/// A number as the dump writes it: six significant digits, "null" when not finite.
std::string dump_number(double value);

/// An object's state as the words of a trace line, its values written as in the dump:
/// "x=.. y=.." (its world position), "vx=.. vy=.." when it has a body, then each dumped field
/// of its scripts as "name=value" (texts quoted).
std::string state_words(const GameObject& object);

}  // namespace kilat
