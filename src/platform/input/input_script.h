#pragma once
// Timed input for headless runs and replays: key, pointer and message events by frame number.
//
// One event per line; '#' starts a comment. Frames count from 1; an event of frame N is applied
// before frame N runs. Key names match in any case. Pointer positions are fractions of the output,
// 0..1, x to the right and y downward, so a script works at any --size. A name with spaces is
// written in double quotes (\" and \\ inside them stand for a quote and a backslash).
//   <frame> key down|up <Key>
//   <frame> press <Key>                        down at <frame>, up at <frame>+1
//   <frame> pointer down|move|up <id> <x> <y>
//   <frame> tap <x> <y>                        pointer 0 down at <frame>, up at <frame>+1
//   <frame> send <object> <message> [number]   a message by name, as a script sends it
//   <frame> window focus-lost|focus-gained|minimized|restored
//   <frame> frame-time <seconds>               the frame's real length (recorded windowed runs)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/message.h"
#include "platform/input/input.h"

namespace kilat {

class World;

/// The last frame an input file may name: about 530 years at 60 frames per second.
inline constexpr std::int64_t kLastScriptFrame = 1'000'000'000'000;

struct ScriptedEvent {
  enum class Kind { Key, Pointer, Send, Window, FrameTime };
  std::int64_t frame = 0;
  Kind kind = Kind::Key;
  Key key = Key::Count;
  bool down = true;
  int pointer_id = 0;
  PointerPhase phase = PointerPhase::Down;
  double x = 0, y = 0;  // fractions of the output
  std::string object, message;
  MsgArg arg;
  WindowEvent window = WindowEvent::FocusLost;
  float seconds = 0;  // the frame's length
};

/// Writes one event as a line of an input file (without the newline); parsing gives it back.
std::string format_event(const ScriptedEvent& event);

class InputRecorder;

struct InputScript {
  std::vector<ScriptedEvent> events;  // sorted by frame, stable
  /// Applies every event of `frame` to the world, pointer positions scaled to the output size,
  /// and hands each to `record` when given. Gives the frame's length if the file sets one.
  std::optional<float> queue_frame(std::int64_t frame, World& world, int width, int height,
                                   InputRecorder* record = nullptr);
  std::size_t next = 0;
};

/// Parses the text of an input file; on error gives the line number and the reason.
std::optional<InputScript> parse_input_script(const std::string& text, std::string& error);
/// The largest input file read: a recording of hours of play is a few MiB, and parsing takes
/// about forty times the file's size in memory.
inline constexpr std::size_t kInputFileLimit = std::size_t{16} << 20;

/// Reads and parses an input file; on error gives the path and the reason (not a regular file,
/// over kInputFileLimit, a failed read, or the parse error).
std::optional<InputScript> read_input_file(const std::string& path, std::string& error);

}  // namespace kilat
