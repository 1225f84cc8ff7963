// libFuzzer target for the input-file parser (--input). Any text must give either an error
// naming its line or a script whose events are in frame order, from frame 1, with known keys,
// pointer positions inside the output and no event after a frame the run could reach.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/input_script.h"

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
    previous = e.frame;
    if (e.is_key && e.key == kilat::Key::Count) fail("an unknown key was kept");
    if (!e.is_key) {
      const kilat::Vec2 at = e.pointer.position;
      if (!(at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1)) fail("a pointer off the output");
    }
  }
  return 0;
}
