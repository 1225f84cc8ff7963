#pragma once
// Writes what a run's player did as an input file, so that `kilat --seed S --input FILE` plays the
// same run again: keys, pointers, window events, messages from an input file, and each frame's
// real length where it differs from 1/fps. The seed and frame rate are in its header comment and
// the whole replay command in its last line; the store as the run began goes beside it.
//
// It replaces only files that a recording wrote: the recording itself (told by its first line)
// and, beside a recording, the store copy it kept (a store file); never the live store.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/input/input.h"
#include "platform/os/output_file.h"

namespace kilat {

struct ScriptedEvent;

class InputRecorder {
 public:
  struct Header {
    std::uint64_t seed = 0;
    int fps = 60;
    std::string scene;
    int width = 1280, height = 720;
    bool autoplay = false;  // the built-in player plays again in the replay
  };
  /// The first words of every recording.
  static constexpr std::string_view kFirstWords = "# Kilat recording:";
  /// Why a recording may not be written at `path`, or empty when it may: the recording and its
  /// store copy "<path>.prefs" must each be new, empty or written by an earlier recording, and
  /// neither may be the store at `live_store`.
  [[nodiscard]] static std::string refusal(const std::string& path, const std::string& live_store);

  /// Starts the file; false, with the reason, when it cannot be written.
  bool open(const std::string& path, const Header& header, std::string& error);
  /// Keeps the store's keys as the run begins in "<path>.prefs", for the replay to start from a
  /// copy of it; nothing is written for an empty store.
  void keep_store(const std::map<std::string, int, std::less<>>& keys);
  void event(const ScriptedEvent& event);
  void key(long frame, Key key, bool down);
  /// A pointer event at an output position, written as fractions of the output.
  void pointer(long frame, const PointerEvent& pointer, int width, int height);
  void window(long frame, WindowEvent event);
  /// The real length of a frame; written only when it is not exactly 1/fps.
  void frame_time(long frame, float seconds);
  /// Ends the file with the number of frames and the command that replays it; false, with the
  /// reason, when any write of the recording or of its store copy failed.
  bool close(long frames, std::string& error);

 private:
  void write_line(const std::string& line);

  OutputFile out_;
  std::string copy_failure_;
  std::string path_;
  std::string store_copy_;
  Header header_;
  float nominal_ = 1.0f / 60;
};

}  // namespace kilat
