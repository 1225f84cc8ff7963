/*
 * Writes input events as text lines in the format that the input script parser reads. open comes
 * first and sets the path, header and nominal frame length that later calls use. key, pointer,
 * window and frame_time each build a ScriptedEvent and pass it to event, which writes the line.
 * While the file is not open, event, keep_store and close do nothing.
 */
#include "platform/input_recorder.h"

#include <algorithm>
#include <filesystem>

#include "platform/input_script.h"
#include "platform/prefs_store.h"

namespace kilat {

bool InputRecorder::open(const std::string& path, const Header& header) {
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) return false;
  path_ = path;
  header_ = header;
  nominal_ = 1.0f / static_cast<float>(header.fps);
  out_ << "# Kilat recording: seed " << header.seed << ", " << header.fps << " fps, scene "
       << header.scene << ", " << header.width << "x" << header.height << "\n";
  return true;
}

void InputRecorder::keep_store(const std::map<std::string, int, std::less<>>& keys) {
  if (keys.empty() || !out_.is_open()) return;
  store_copy_ = path_ + ".prefs";
  std::error_code ignored;
  std::filesystem::remove(store_copy_, ignored);  // a copy from an earlier recording
  PrefsStore copy(store_copy_);
  for (const auto& [key, value] : keys) copy.set_int(key, value);
  copy.flush();
}

void InputRecorder::event(const ScriptedEvent& event) {
  if (out_.is_open()) out_ << format_event(event) << "\n";
}

void InputRecorder::key(long frame, Key key, bool down) {
  // Key::Count has no name, and the parser refuses a key line without one.
  if (key == Key::Count) return;
  ScriptedEvent e;
  e.frame = frame;
  e.key = key;
  e.down = down;
  event(e);
}

void InputRecorder::pointer(long frame, const PointerEvent& pointer, int width, int height) {
  ScriptedEvent e;
  e.frame = frame;
  e.kind = ScriptedEvent::Kind::Pointer;
  e.pointer_id = pointer.id;
  e.phase = pointer.phase;
  // A replay scales back by the same size; doubles keep the round trip exact. Positions outside
  // the window (a drag past its edge) are kept on its border, as the file format asks.
  auto fraction = [](float at, int size) {
    // With a width of 1280, x = 320 becomes 0.25 and replays as 320; a size of 0 divides by 1
    // instead.
    const double f = static_cast<double>(at) / static_cast<double>(size > 0 ? size : 1);
    return f < 0 ? 0.0 : f > 1 ? 1.0 : f;
  };
  e.x = fraction(pointer.position.x, width);
  e.y = fraction(pointer.position.y, height);
  event(e);
}

void InputRecorder::window(long frame, WindowEvent event) {
  ScriptedEvent e;
  e.frame = frame;
  e.kind = ScriptedEvent::Kind::Window;
  e.window = event;
  // The parameter hides the method of the same name, hence this->.
  this->event(e);
}

void InputRecorder::frame_time(long frame, float seconds) {
  // Compared exactly, so that even the smallest difference from 1/fps reaches the replay.
  if (seconds == nominal_) return;
  ScriptedEvent e;
  e.frame = frame;
  e.kind = ScriptedEvent::Kind::FrameTime;
  // The parser refuses lengths above 1, so a stall of 2.5 seconds is written as 1.
  e.seconds = std::min(seconds, 1.0f);  // the world takes at most a third of a second anyway
  event(e);
}

void InputRecorder::close(long frames) {
  if (!out_.is_open()) return;
  if (!store_copy_.empty())
    out_ << "# the store as the run began is in " << store_copy_
         << ": replay with --prefs on a copy of it\n";
  out_ << "# " << frames << " frames; replay: kilat --headless --seed " << header_.seed << " --fps "
       << header_.fps << " --scene " << header_.scene << " --size " << header_.width << "x"
       << header_.height << " --frames " << frames << " --input " << path_
       << (header_.autoplay ? " --autoplay" : "") << "\n";
  out_.close();
}

}  // namespace kilat
