#pragma once
// The game's sounds and music, made in code and listed once (sound_list.h). Each function hands
// out its clip at once and the same clip afterwards; the clip is rendered when first heard or
// measured, or earlier by the helpers below, so a scene can be built before its sounds are.
// Effects peak near 0.85 and music near 0.55, so that they sit together when everything plays
// at volume 1. One-shots start and end on silence; loops join their end to their start without
// a seam. A piece of music knows its length before it is rendered.
#include <span>
#include <string_view>
#include <vector>

#include "assets/sound_list.h"
#include "platform/audio/audio_clip.h"
#include "platform/os/joining_thread.h"

#define KILAT_DECLARE_SOUND(space, function, clip_name, kind, shortest, longest) \
  namespace space {                                                              \
  [[nodiscard]] kilat::ClipPtr function();                                       \
  }
KILAT_SOUNDS(KILAT_DECLARE_SOUND)
#undef KILAT_DECLARE_SOUND

namespace sfx {

enum class Kind { OneShot, Loop, Music };

/// One row of the list.
struct Listed {
  std::string_view name;  // the clip's name
  kilat::ClipPtr (*clip)();
  Kind kind;
  float shortest;  // seconds
  float longest;
};

/// Every sound and piece of music, in the list's order.
[[nodiscard]] std::span<const Listed> every_sound();

/// Renders every sound that is not rendered yet, so that none is made in the middle of play.
void build_all();

/// Renders sounds on helper threads while the game starts, in the list's order, so that
/// nothing waits for a sound before it is heard or measured (one that a helper is making is
/// waited for, one that no helper has reached yet is made at once). The sound device starts a
/// piece of music once it is made, and only these helpers make one that is only heard: a game
/// with a sound device starts them before its first scene. Helpers stop after the sound in hand
/// when this is destroyed, which waits for them.
class BackgroundRendering {
 public:
  /// Whether anyone can hear the run. A silent run (headless) never needs the music's samples,
  /// only its length, which is known without them; effects are made in both, since a player
  /// learns an effect's length only by making it.
  enum class Heard { Yes, No };

  BackgroundRendering() = default;
  BackgroundRendering(BackgroundRendering&&) = default;
  BackgroundRendering& operator=(BackgroundRendering&&) = default;
  ~BackgroundRendering() = default;  // the helpers are asked to stop, then joined

  /// Starts the helpers on every sound, or on the effects alone for a silent run.
  [[nodiscard]] static BackgroundRendering start(Heard heard = Heard::Yes);

 private:
  std::vector<kilat::JoiningThread> helpers_;
};

}  // namespace sfx
