/*
 * Turns the text of an input file into events sorted by frame, then feeds them to Input as the
 * frames come. Parsing goes line by line and stops at the first error, giving no partial script.
 * Playback moves the cursor `next` forward through the sorted list and never back, so frames must
 * be asked for in rising order.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <sstream>

namespace kilat {

std::optional<InputScript> parse_input_script(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto bad = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    // Blank and comment lines are counted as well, so an error names the line as an editor shows
    // it.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    long frame = 0;
    std::string verb;
    if (!(words >> frame)) {
      // Reading a number fails both on an empty line and on a wrong word; only a line with
      // something besides blanks is an error. The '\r' lets empty lines with Windows endings pass.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      return bad("expected a frame number");
    }
    if (frame < 1) return bad("frames count from 1");
    if (!(words >> verb)) return bad("expected key, press, pointer or tap");
    ScriptedEvent e;
    e.frame = frame;
    if (verb == "key" || verb == "press") {
      std::string phase = "down", name;
      // For "press" the word is not read, so phase keeps its "down" and the next word is the key
      // name.
      if (verb == "key" && !(words >> phase)) return bad("expected down or up");
      if (!(words >> name)) return bad("expected a key name");
      e.key = key_from_name(name);
      if (e.key == Key::Count) return bad("unknown key " + name);
      if (phase != "down" && phase != "up") return bad("expected down or up");
      e.down = phase == "down";
      script.events.push_back(e);
      if (verb == "press") {
        // One line gives two events: "5 press Space" is down at 5 and up at 6.
        e.frame = frame + 1;
        e.down = false;
        script.events.push_back(e);
      }
    } else if (verb == "pointer" || verb == "tap") {
      std::string phase = "down";
      int id = 0;
      float x = 0, y = 0;
      if (verb == "pointer" && !(words >> phase >> id)) return bad("expected phase and id");
      if (!(words >> x >> y)) return bad("expected x and y");
      if (x < 0 || x > 1 || y < 0 || y > 1) return bad("x and y are fractions from 0 to 1");
      e.is_key = false;
      e.pointer.id = id;
      e.pointer.position = {x, y};
      if (phase == "down") {
        e.pointer.phase = PointerPhase::Down;
      } else if (phase == "move") {
        e.pointer.phase = PointerPhase::Move;
      } else if (phase == "up") {
        e.pointer.phase = PointerPhase::Up;
      } else {
        return bad("expected down, move or up");
      }
      script.events.push_back(e);
      if (verb == "tap") {
        e.frame = frame + 1;
        e.pointer.phase = PointerPhase::Up;
        script.events.push_back(e);
      }
    } else if (verb == "window") {
      std::string name;
      if (!(words >> name)) return bad("expected a window event");
      // is_key stays true for a window event, so queue_frame has to test `window` before it.
      e.window = window_event_from_name(name);
      if (!e.window) return bad("expected focus-lost, focus-gained, minimized or restored");
      script.events.push_back(e);
    } else {
      return bad("unknown event " + verb);
    }
    std::string extra;
    if (words >> extra) return bad("unexpected " + extra);
  }
  // Presses and taps add their release at once, ahead of later lines: two presses at frame 5
  // arrive as 5, 6, 5, 6 and become 5, 5, 6, 6. A stable sort keeps the file's order within a
  // frame.
  std::stable_sort(
      script.events.begin(), script.events.end(),
      [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return script;
}

void InputScript::queue_frame(long frame, Input& input, int width, int height) {
  // With <= rather than ==, events of frames that were skipped are still delivered, late, instead
  // of blocking the cursor.
  while (next < events.size() && events[next].frame <= frame) {
    const ScriptedEvent& e = events[next++];
    if (e.window) {
      input.queue_window(*e.window);
    } else if (e.is_key) {
      input.queue_key(e.key, e.down);
    } else {
      // A copy is scaled, so the script keeps its fractions: x 0.5 at width 1280 becomes 640.
      PointerEvent p = e.pointer;
      p.position = {p.position.x * static_cast<float>(width),
                    p.position.y * static_cast<float>(height)};
      input.queue_pointer(p);
    }
  }
}

}  // namespace kilat
