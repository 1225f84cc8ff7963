/*
 * Reads, writes and plays back input files, one event per line. parse_input_script() splits each
 * line into words, checks them and builds a list sorted by frame; queue_frame() walks that list
 * with the cursor `next`, handing due events to the world and, if asked, to a recorder.
 * format_event() is the other direction and must keep to the grammar the parser accepts. Parsing
 * stops at the first bad line, and its number goes into the error.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "platform/core/lookup_error.h"
#include "platform/core/world.h"
#include "platform/input/input_recorder.h"
#include "platform/os/log.h"
#include "platform/os/number_text.h"
#include "platform/os/regular_file.h"

namespace kilat {
namespace {

// The casts matter: std::tolower is undefined for a negative char, which bytes outside ASCII can
// be.
bool same_letters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Ignores case, unlike key_from_name(), so "space" in a file finds Space.
Key key_named(std::string_view name) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i)
    if (same_letters(key_name(static_cast<Key>(i)), name)) return static_cast<Key>(i);
  return Key::Count;
}

std::string key_names() {
  std::string out;
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    if (i > 0) out += ' ';
    out += key_name(static_cast<Key>(i));
  }
  return out;
}

// Splits a line into words: a word in double quotes may hold spaces, '#' outside quotes ends the
// line. False for a quote that is never closed.
bool split_words(std::string_view line, std::vector<std::string>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '#') break;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    std::string word;
    // A quote opens a quoted word just at the start of a word; inside a plain word, as in a"b, it
    // is an ordinary character.
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash takes the next character as it is, so "a\"b" in quotes reads as a"b. This
        // undoes what put_word() adds.
        if (d == '\\' && i < line.size()) d = line[i++];
        word += d;
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
             line[i] != '#')
        word += line[i++];
    }
    // An empty pair of quotes still gives a word, an empty one, which is how the send branch can
    // meet an empty name.
    words.push_back(std::move(word));
  }
  return true;
}

// The whole text must be the number: for integers "12x" fails because reading stops before the
// end, and a value too large for T fails through ec.
template <class T>
bool whole(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return read_number(text, out);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
  }
}

// Quotes a word that split_words() would otherwise cut, drop or misread: an empty one, or one with
// a space, quote, '#' or backslash.
void put_word(std::string& out, std::string_view word) {
  const bool plain = !word.empty() && std::none_of(word.begin(), word.end(), [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '#' || c == '\\';
  });
  if (plain) {
    out += word;
    return;
  }
  out += '"';
  for (const char c : word) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

}  // namespace

std::optional<InputScript> parse_input_script(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  long number = 0;
  // Holds `number` by reference, so the message names the line being read at the time of the call.
  auto bad = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    std::vector<std::string> w;
    if (!split_words(line, w)) return bad("a quote is not closed");
    if (w.empty()) continue;
    std::int64_t frame = 0;
    if (!whole(w[0], frame)) {
      // Digits alone that still fail to parse are too large for 64 bits, which deserves a
      // different message from a word that is no number. A negative number parses and is caught by
      // the next check.
      const bool digits = std::all_of(w[0].begin(), w[0].end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      });
      return bad(digits ? "frame number beyond any run" : "expected a frame number");
    }
    if (frame < 1) return bad("frames count from 1");
    if (frame > kLastScriptFrame)
      return bad("frame number beyond any run (at most " + std::to_string(kLastScriptFrame) + ")");
    if (w.size() < 2) return bad("expected key, press, pointer, tap, send, window or frame-time");
    const std::string& verb = w[1];
    std::size_t at = 2;
    // Leaves `out` untouched when the words run out, so a default set by the caller stands.
    auto take = [&](std::string& out) {
      if (at >= w.size()) return false;
      out = w[at++];
      return true;
    };
    ScriptedEvent e;
    e.frame = frame;
    if (verb == "key" || verb == "press") {
      std::string phase = "down", name;
      // For press the first test fails and no phase is taken, so `phase` keeps "down" and the next
      // word is the key name.
      if (verb == "key" && !take(phase)) return bad("expected down or up");
      if (phase != "down" && phase != "up") return bad("expected down or up");
      if (!take(name)) return bad("expected a key name");
      e.key = key_named(name);
      if (e.key == Key::Count) return bad("unknown key " + name + "; keys: " + key_names());
      e.down = phase == "down";
      script.events.push_back(e);
      // A press is two events: "10 press Space" holds the key down at frame 10 and lets it go at
      // frame 11.
      if (verb == "press") {
        e.frame = frame + 1;
        e.down = false;
        script.events.push_back(e);
      }
    } else if (verb == "pointer" || verb == "tap") {
      e.kind = ScriptedEvent::Kind::Pointer;
      std::string phase = "down", id, x, y;
      // A tap names neither phase nor id: it goes down with the event's default id and comes up
      // one frame later.
      if (verb == "pointer" && !(take(phase) && take(id) && whole(id, e.pointer_id)))
        return bad("expected phase and id");
      if (!(take(x) && take(y) && whole(x, e.x) && whole(y, e.y))) return bad("expected x and y");
      // Written as a negated range so that NaN, which fails every comparison, is refused too.
      if (!(e.x >= 0 && e.x <= 1 && e.y >= 0 && e.y <= 1))
        return bad("x and y are fractions from 0 to 1");
      if (phase == "down") {
        e.phase = PointerPhase::Down;
      } else if (phase == "move") {
        e.phase = PointerPhase::Move;
      } else if (phase == "up") {
        e.phase = PointerPhase::Up;
      } else {
        return bad("expected down, move or up");
      }
      script.events.push_back(e);
      if (verb == "tap") {
        e.frame = frame + 1;
        e.phase = PointerPhase::Up;
        script.events.push_back(e);
      }
    } else if (verb == "send") {
      e.kind = ScriptedEvent::Kind::Send;
      if (!take(e.object) || e.object.empty()) return bad("expected an object name");
      if (!take(e.message) || e.message.empty()) return bad("expected a message name");
      std::string value;
      if (take(value)) {
        int i = 0;
        float f = 0;
        // Integer is tried first, so "3" is sent as an int and "3.0" as a float. Without a value,
        // `arg` keeps its default.
        if (whole(value, i)) {
          e.arg = i;
        } else if (whole(value, f) && std::isfinite(f)) {
          e.arg = f;
        } else {
          return bad("expected a number, not " + value);
        }
      }
      script.events.push_back(e);
    } else if (verb == "window") {
      e.kind = ScriptedEvent::Kind::Window;
      std::string name;
      if (!take(name)) return bad("expected a window event");
      const auto event = window_event_from_name(name);
      if (!event) return bad("expected focus-lost, focus-gained, minimized or restored");
      e.window = *event;
      script.events.push_back(e);
    } else if (verb == "frame-time") {
      e.kind = ScriptedEvent::Kind::FrameTime;
      std::string value;
      if (!take(value) || !whole(value, e.seconds) || !(e.seconds >= 0 && e.seconds <= 1))
        return bad("expected the frame's length in seconds, 0 to 1");
      script.events.push_back(e);
    } else {
      return bad("unknown event " + verb);
    }
    // Each branch has taken the words it knows; a leftover one is an error instead of being
    // silently ignored.
    if (at < w.size()) return bad("unexpected " + w[at]);
  }
  // Lines may come in any order, and press and tap add an event for the next frame ahead of later
  // lines. queue_frame() stops at the first event not yet due, so it needs the order by frame. The
  // stable sort keeps file order within a frame, which decides, for example, whether a key ends up
  // held.
  std::stable_sort(
      script.events.begin(), script.events.end(),
      [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> read_input_file(const std::string& path, std::string& error) {
  std::string text;
  if (!read_regular_file(path, kInputFileLimit, text, error)) return std::nullopt;
  auto script = parse_input_script(text, error);
  if (!script) error = path + ": " + error;
  return script;
}

std::string format_event(const ScriptedEvent& e) {
  std::string out = std::to_string(e.frame);
  switch (e.kind) {
    case ScriptedEvent::Kind::Key:
      out += e.down ? " key down " : " key up ";
      out += key_name(e.key);
      break;
    case ScriptedEvent::Kind::Pointer:
      out += e.phase == PointerPhase::Down ? " pointer down "
             : e.phase == PointerPhase::Up ? " pointer up "
                                           : " pointer move ";
      out += std::to_string(e.pointer_id) + " " + shortest_text(e.x) + " " + shortest_text(e.y);
      break;
    case ScriptedEvent::Kind::Send:
      out += " send ";
      put_word(out, e.object);
      out += ' ';
      put_word(out, e.message);
      if (const int* i = std::get_if<int>(&e.arg)) out += " " + std::to_string(*i);
      if (const float* f = std::get_if<float>(&e.arg)) {
        // A whole float must still read back as a number, not an integer.
        std::string text = shortest_text(*f);
        // A float 3 whose text is "3" is written as "3.0", or the parser would make it an int. The
        // letters 'e' and 'n' spot exponents, inf and nan, to which ".0" must not be added.
        if (text.find_first_of(".en") == std::string::npos) text += ".0";
        out += " " + text;
      }
      break;
    case ScriptedEvent::Kind::Window:
      out += " window ";
      out += window_event_name(e.window);
      break;
    case ScriptedEvent::Kind::FrameTime:
      out += " frame-time " + shortest_text(e.seconds);
      break;
  }
  return out;
}

// Call with rising frame numbers: `next` moves past each event it delivers and does not go back.
// The test is <=, so events of skipped frames are delivered late, not lost. The result is the last
// frame-time among those delivered, or empty if there was none.
std::optional<float> InputScript::queue_frame(std::int64_t frame, World& world, int width,
                                              int height, InputRecorder* record) {
  std::optional<float> frame_time;
  while (next < events.size() && events[next].frame <= frame) {
    const ScriptedEvent& e = events[next++];
    switch (e.kind) {
      case ScriptedEvent::Kind::Key:
        world.input().queue_key(e.key, e.down);
        break;
      case ScriptedEvent::Kind::Pointer:
        // Turns fractions back into pixels of the present output: x = 0.25 at width 1280 gives
        // 320, and at width 640 gives 160.
        world.input().queue_pointer(
            {e.pointer_id,
             e.phase,
             {static_cast<float>(e.x * width), static_cast<float>(e.y * height)}});
        break;
      case ScriptedEvent::Kind::Send:
        // Unlike keys and pointers, a message goes to the world right here instead of waiting for
        // begin_frame(). A failed lookup is logged and the script carries on; the event is still
        // recorded below.
        try {
          world.send(world.find(e.object), e.message, e.arg);
        } catch (const LookupError& failure) {
          log_line("input: send " + e.message + ": " + failure.what());
        }
        break;
      case ScriptedEvent::Kind::Window:
        world.input().queue_window(e.window);
        break;
      case ScriptedEvent::Kind::FrameTime:
        frame_time = e.seconds;
        // Goes on with the while loop, past the recording step, so the length is not written
        // twice.
        continue;  // the recorder writes the length the frame really had
    }
    if (record != nullptr) {
      // Recorded under the frame in which it took effect, which may be later than the one the
      // script names, so that a replay applies it at the same moment.
      ScriptedEvent applied = e;
      applied.frame = frame;
      record->event(applied);
    }
  }
  return frame_time;
}

}  // namespace kilat
