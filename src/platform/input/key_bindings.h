#pragma once
// The physical keys that stand for the run's keys. Scripts read game keys (Key::Space is the
// jump, whichever key the player chose for it); the player may move each of the six run keys to
// another physical key, stored as its device key code under a key of ours. Keys that every screen
// needs (Escape as back, Return, M for mute, F3, F11) cannot be taken.
#include <array>
#include <string>
#include <string_view>

#include "platform/input/input.h"

namespace kilat {

class PrefsStore;

struct KeyBinding {
  Key key;                 // the game key it produces
  std::string_view label;  // shown on the controls screen
  std::string_view pref;   // the stored key holding its scancode
  int default_scancode;    // the game's own key
};

class KeyBindings {
 public:
  static constexpr std::size_t kCount = 6;
  /// Jump, kick, shuriken, sword, shuriken held, sword held, with the game's keys as defaults.
  static const std::array<KeyBinding, kCount>& table();

  KeyBindings();
  /// Takes the stored choices; a missing, reserved or doubled one falls back to its default.
  void load(const PrefsStore& prefs);

  /// The game key that a physical key stands for now; Key::Count for none.
  [[nodiscard]] Key key_for(int scancode) const;
  /// The physical key that produces a run key now.
  [[nodiscard]] int scancode_of(Key key) const;
  /// Moves a run key to a physical key and stores it; the run key that had it takes the old
  /// key in exchange. False (nothing changes) for a reserved key or a key that is not a run key.
  bool rebind(Key key, int scancode, PrefsStore& prefs);
  /// The game's own keys again, stored.
  void reset(PrefsStore& prefs);

  /// Keys no run key may take.
  [[nodiscard]] static bool reserved(int scancode);
  /// Escape, or a phone's back key.
  [[nodiscard]] static bool means_back(int scancode);
  /// A physical key's name for the screen ("Space", "Left Ctrl", "J", "Period").
  [[nodiscard]] static std::string name_of(int scancode);

 private:
  [[nodiscard]] static int index_of(Key key);
  void store(PrefsStore& prefs) const;
  std::array<int, kCount> scancodes_{};
};

}  // namespace kilat
