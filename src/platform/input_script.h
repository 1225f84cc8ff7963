#pragma once
// Timed input for headless runs and replays: key and pointer events by frame number.
//
// One event per line; '#' starts a comment. Frames count from 1; an event of frame N is queued
// before frame N runs. Pointer positions are fractions of the output, 0..1, x to the right and
// y downward, so a script works at any --size.
//   <frame> key down|up <Key>              Key: Space LeftControl Period Slash Escape Left Right
//   ... <frame> press <Key>                    down at <frame>, up at <frame>+1 <frame> pointer
//   down|move|up <id> <x> <y> <frame> tap <x> <y>                    pointer 0 down at <frame>, up
//   at <frame>+1
//   <frame> window focus-lost|focus-gained|minimized|restored
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace kilat {

struct ScriptedEvent {
  long frame = 0;
  bool is_key = true;
  Key key = Key::Count;
  bool down = true;
  PointerEvent pointer;               // position as fractions of the output
  std::optional<WindowEvent> window;  // a window event instead of a key or pointer
};

struct InputScript {
  std::vector<ScriptedEvent> events;  // sorted by frame, stable
  /// Queues every event of `frame` into `input`, scaling pointer positions to the output size.
  void queue_frame(long frame, Input& input, int width, int height);
  std::size_t next = 0;
};

/// Parses the text of an input file; on error gives the line number and the reason.
std::optional<InputScript> parse_input_script(const std::string& text, std::string& error);

}  // namespace kilat
