/*
 * Writes a run as text lines that the input script parser can read back. refusal() is asked before
 * anything is written; open() writes the header line, the event methods turn what they get into a
 * ScriptedEvent and pass it through event(), and close() adds the replay command. A failure to
 * write the store copy is held in a member until close() can report it.
 */
#include "platform/input/input_recorder.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "platform/input/input_script.h"
#include "platform/store/prefs_file.h"

namespace kilat {
namespace {

// Resolves links and relative parts even where the file does not exist yet, so two spellings of
// one path match. If either path cannot be resolved, equal text is what counts.
bool same_path(const std::string& a, const std::string& b) {
  std::error_code ec_a, ec_b;
  const auto canonical_a = std::filesystem::weakly_canonical(a, ec_a);
  const auto canonical_b = std::filesystem::weakly_canonical(b, ec_b);
  return a == b || (!ec_a && !ec_b && canonical_a == canonical_b);
}

}  // namespace

std::string InputRecorder::refusal(const std::string& path, const std::string& live_store) {
  const std::string copy = path + ".prefs";
  for (const std::string& file : {path, copy})
    if (same_path(file, live_store)) return file + " is the store this run plays on";
  if (std::string why = output_refusal(path, begins_with(kFirstWords)); !why.empty()) return why;
  std::error_code ec;
  // Looks at a link itself, not its target, so a dangling link counts as existing. Taken before
  // the checks below so they judge the path as it was found.
  const bool copy_exists =
      std::filesystem::symlink_status(copy, ec).type() != std::filesystem::file_type::not_found;
  if (std::string why = output_refusal(copy, begins_with(kPrefsMagicLine)); !why.empty())
    return why;
  // A store file of someone's beside a file that is not a recording is not ours to replace.
  if (copy_exists && std::filesystem::file_size(copy, ec) > 0 &&
      (std::filesystem::file_size(path, ec) == 0 || ec))
    return copy + " exists beside no recording of ours; it is left as it is";
  return {};
}

bool InputRecorder::open(const std::string& path, const Header& header, std::string& error) {
  if (!out_.open(path, false, error)) return false;
  path_ = path;
  header_ = header;
  // frame_time() compares lengths with this float exactly, so a caller must compute 1/fps in float
  // too for normal frames to be left out.
  nominal_ = 1.0f / static_cast<float>(header.fps);
  // The line must begin with kFirstWords: refusal() looks for them to tell an earlier recording
  // that may be replaced.
  write_line(std::string(kFirstWords) + " seed " + std::to_string(header.seed) + ", " +
             std::to_string(header.fps) + " fps, scene " + header.scene + ", " +
             std::to_string(header.width) + "x" + std::to_string(header.height));
  return true;
}

void InputRecorder::write_line(const std::string& line) {
  out_.write(line + "\n");
}

void InputRecorder::keep_store(const std::map<std::string, int, std::less<>>& keys) {
  if (keys.empty() || !out_.is_open()) return;
  store_copy_ = path_ + ".prefs";
  if (std::string why; !write_whole_file(store_copy_, encode_prefs_file(keys), why))
    copy_failure_ = "cannot write " + store_copy_ + ": " + why;
}

// Does nothing unless the file is open, so callers need not check whether a recording is running.
void InputRecorder::event(const ScriptedEvent& event) {
  if (out_.is_open()) write_line(format_event(event));
}

void InputRecorder::key(long frame, Key key, bool down) {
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
    // At width 1280, x = 320 becomes 0.25 and x = 1300 becomes 1. A size of 0 or less counts as 1,
    // which avoids a division by zero.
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
  if (seconds == nominal_) return;
  ScriptedEvent e;
  e.frame = frame;
  e.kind = ScriptedEvent::Kind::FrameTime;
  // The parser refuses a frame-time above 1, so a longer frame is capped to keep the file
  // readable.
  e.seconds = std::min(seconds, 1.0f);  // the world takes at most a third of a second anyway
  event(e);
}

bool InputRecorder::close(long frames, std::string& error) {
  if (!out_.is_open()) return true;
  if (!store_copy_.empty())
    write_line("# the store as the run began is in " + store_copy_ +
               ": replay with --prefs on a copy of it");
  // Starts with '#', so the parser skips it when the file is replayed.
  write_line("# " + std::to_string(frames) + " frames; replay: kilat --headless --seed " +
             std::to_string(header_.seed) + " --fps " + std::to_string(header_.fps) + " --scene " +
             header_.scene + " --size " + std::to_string(header_.width) + "x" +
             std::to_string(header_.height) + " --frames " + std::to_string(frames) + " --input " +
             path_ + (header_.autoplay ? " --autoplay" : ""));
  // An error in the recording itself is reported ahead of one in the store copy.
  if (std::string why; !out_.close(why)) {
    error = "cannot write " + path_ + ": " + why;
    return false;
  }
  if (!copy_failure_.empty()) {
    error = copy_failure_;
    return false;
  }
  return true;
}

}  // namespace kilat
