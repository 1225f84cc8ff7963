#pragma once
// A readable trace of a run, for finding the frame where two runs of one replay part: a line
// after every second of frames (every fps frames) and after the last frame, each with the frame,
// the time, the state of the objects it follows (by name) and the stored keys that changed
// since the line before. Lines are written as they come, so a run that crashes leaves its trace
// up to the last whole second.
//
//   frame 60 time=1 time_scale=1 | hero x=0 y=-1.2 vx=0 vy=0 darah_hero=1 ... | prefs kill_bat=1
//
// An object that no active object is named as shows "none"; a key that went shows "=none".
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/output_file.h"

namespace kilat {

class World;

class SceneTrace {
 public:
  /// The first words of every trace.
  static constexpr std::string_view kFirstWords = "# Kilat trace:";

  /// Starts the file (or standard output for "-") with a header line: `about`, then the names
  /// of the objects to follow; false, with the reason, when it cannot be written.
  bool open(const std::string& path, const std::string& about, std::vector<std::string> objects,
            std::string& error);
  /// Takes the store as the run begins: the first line lists the keys changed since.
  void begin(World& world);
  /// After each frame: the line, when the frame ends a second of `fps` frames.
  void after_frame(World& world, int fps);
  /// After the last frame: its line unless written already; false, with the reason, when any
  /// write failed.
  bool close(World& world, std::string& error);

 private:
  // The line for the world as it stands; the keys it lists become the ones to compare with next.
  std::string line(World& world);
  void write_line(World& world);

  OutputFile out_;
  bool to_stdout_ = false;
  bool stdout_failed_ = false;
  std::vector<std::string> objects_;
  std::map<std::string, int, std::less<>> keys_;
  long last_frame_ = -1;
};

}  // namespace kilat
