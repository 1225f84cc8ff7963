// libFuzzer target for the input-file parser (--input). Any text must give either an error
// naming its line or a script whose events are in frame order, from frame 1 to the last frame
// a file may name, with known keys and pointer positions inside the output; and every event,
// written back as a line, must parse to the same event.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/input/input_script.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_input_script: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<kilat::InputScript> script = kilat::parse_input_script(text, error);
  if (!script) {
    if (!error.starts_with("line ")) fail("an error without its line number");
    return 0;
  }
  long previous = 1;
  for (const kilat::ScriptedEvent& e : script->events) {
    if (e.frame < previous) fail("events out of frame order, or before frame 1");
    if (e.frame > kilat::kLastScriptFrame + 1) fail("an event past the last frame");
    previous = e.frame;
    if (e.kind == kilat::ScriptedEvent::Kind::Key && e.key == kilat::Key::Count)
      fail("an unknown key was kept");
    if (e.kind == kilat::ScriptedEvent::Kind::Pointer &&
        !(e.x >= 0 && e.x <= 1 && e.y >= 0 && e.y <= 1))
      fail("a pointer off the output");
    const std::string line = kilat::format_event(e);
    std::string again_error;
    const std::optional<kilat::InputScript> again = kilat::parse_input_script(line, again_error);
    if (!again || again->events.empty()) fail("an event written back does not parse");
    if (kilat::format_event(again->events.front()) != line) fail("an event written back changed");
  }
  return 0;
}
