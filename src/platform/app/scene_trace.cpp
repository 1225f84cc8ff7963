/*
 * Writes one text line per traced frame, either to an OutputFile or to standard output. open()
 * picks the target and the followed names, begin() takes the preferences to compare with, and
 * after_frame() and close() both write through write_line(). The last compared preferences and the
 * last written frame number carry over between calls, so open() and begin() belong before the
 * first after_frame().
 */
#include "platform/app/scene_trace.h"

#include <iostream>

#include "platform/app/scene_dump.h"
#include "platform/core/world.h"
#include "platform/store/prefs_store.h"

namespace kilat {
namespace {

using Keys = std::map<std::string, int, std::less<>>;

// " | prefs a=1 b=none" for the keys that differ between `before` and `now`; empty when none do.
std::string changed_keys(const Keys& before, const Keys& now) {
  std::string out;
  auto add = [&out](std::string_view key, const std::string& value) {
    out += out.empty() ? " | prefs " : " ";
    out += key;
    out += '=';
    out += value;
  };
  // With `before` {a=1, b=2} and `now` {a=1, c=3}, this pass adds c=3 and the next one adds
  // b=none.
  for (const auto& [key, value] : now) {
    const auto was = before.find(key);
    if (was == before.end() || was->second != value) add(key, std::to_string(value));
  }
  for (const auto& [key, value] : before)
    if (!now.contains(key)) add(key, "none");
  return out;
}

}  // namespace

bool SceneTrace::open(const std::string& path, const std::string& about,
                      std::vector<std::string> objects, std::string& error) {
  objects_ = std::move(objects);
  to_stdout_ = path == "-";
  if (!to_stdout_ && !out_.open(path, false, error)) return false;
  std::string header = std::string(kFirstWords) + " " + about;
  for (std::size_t i = 0; i < objects_.size(); ++i)
    header += (i == 0 ? "; follows " : ", ") + objects_[i];
  header += '\n';
  if (to_stdout_) {
    std::cout << header;
  } else {
    out_.write(header);
  }
  return true;
}

void SceneTrace::begin(World& world) {
  if (world.has_prefs()) keys_ = world.prefs().snapshot();
}

std::string SceneTrace::line(World& world) {
  const Time& t = world.time();
  std::string out = "frame " + std::to_string(t.frame_count) + " time=" + dump_number(t.time) +
                    " time_scale=" + dump_number(t.time_scale);
  for (const std::string& name : objects_) {
    out += " | " + name + " ";
    const Obj found = world.find(name);
    out += found ? state_words(*found) : "none";
  }
  if (world.has_prefs()) {
    Keys now = world.prefs().snapshot();
    out += changed_keys(keys_, now);
    keys_ = std::move(now);
  }
  return out;
}

void SceneTrace::write_line(World& world) {
  // Lets close() skip a frame already written: at 60 fps a run ending on frame 120 gets no second
  // line, one ending on 130 gets a last one.
  last_frame_ = world.time().frame_count;
  const std::string text = line(world) + "\n";
  if (!to_stdout_) {
    out_.write(text);
  } else if (!stdout_failed_) {
    std::cout << text << std::flush;
    // A failure sticks: later lines are skipped and close() reports it.
    stdout_failed_ = !std::cout;
  }
}

void SceneTrace::after_frame(World& world, int fps) {
  // The test on `fps` comes first because a modulo by zero is undefined.
  if (fps > 0 && world.time().frame_count % fps == 0) write_line(world);
}

bool SceneTrace::close(World& world, std::string& error) {
  if (world.time().frame_count != last_frame_) write_line(world);
  if (!to_stdout_) return out_.close(error);
  if (!stdout_failed_) return true;
  error = "a write failed";
  return false;
}

}  // namespace kilat
