#include "platform/input/key_bindings.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/store/prefs_store.h"

namespace kilat {
namespace {

// Keys that are not run keys and never move.
Key fixed_key(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;  // the phone's back key
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_M:
      return Key::M;
    case SDL_SCANCODE_F3:
      return Key::F3;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    default:
      return Key::Count;
  }
}

}  // namespace

const std::array<KeyBinding, KeyBindings::kCount>& KeyBindings::table() {
  static const std::array<KeyBinding, kCount> kTable = {{
      {Key::Space, "Jump", "kilat_key_jump", SDL_SCANCODE_SPACE},
      {Key::LeftControl, "Air kick", "kilat_key_kick", SDL_SCANCODE_LCTRL},
      {Key::Period, "Shuriken", "kilat_key_shuriken", SDL_SCANCODE_PERIOD},
      {Key::Slash, "Sword", "kilat_key_sword", SDL_SCANCODE_SLASH},
      {Key::J, "Shuriken, held", "kilat_key_shuriken_hold", SDL_SCANCODE_J},
      {Key::K, "Sword, held", "kilat_key_sword_hold", SDL_SCANCODE_K},
  }};
  return kTable;
}

KeyBindings::KeyBindings() {
  for (std::size_t i = 0; i < kCount; ++i) scancodes_[i] = table()[i].default_scancode;
}

void KeyBindings::load(const PrefsStore& prefs) {
  for (std::size_t i = 0; i < kCount; ++i) {
    const int stored = prefs.get_int(table()[i].pref, table()[i].default_scancode);
    const bool usable =
        stored > SDL_SCANCODE_UNKNOWN && stored < SDL_NUM_SCANCODES && !reserved(stored) &&
        std::find(scancodes_.begin(), scancodes_.begin() + static_cast<long>(i), stored) ==
            scancodes_.begin() + static_cast<long>(i);
    scancodes_[i] = usable ? stored : table()[i].default_scancode;
  }
  // A fallback may have collided with a later choice; then every key goes back to its default.
  for (std::size_t i = 0; i < kCount; ++i)
    if (std::count(scancodes_.begin(), scancodes_.end(), scancodes_[i]) > 1) {
      *this = KeyBindings();
      return;
    }
}

Key KeyBindings::key_for(int scancode) const {
  for (std::size_t i = 0; i < kCount; ++i)
    if (scancodes_[i] == scancode) return table()[i].key;
  return fixed_key(scancode);
}

int KeyBindings::scancode_of(Key key) const {
  const int i = index_of(key);
  return i < 0 ? SDL_SCANCODE_UNKNOWN : scancodes_[static_cast<std::size_t>(i)];
}

bool KeyBindings::rebind(Key key, int scancode, PrefsStore& prefs) {
  const int i = index_of(key);
  if (i < 0 || reserved(scancode) || scancode <= SDL_SCANCODE_UNKNOWN ||
      scancode >= SDL_NUM_SCANCODES)
    return false;
  const int old = scancodes_[static_cast<std::size_t>(i)];
  for (int& s : scancodes_)
    if (s == scancode) s = old;
  scancodes_[static_cast<std::size_t>(i)] = scancode;
  store(prefs);
  return true;
}

void KeyBindings::reset(PrefsStore& prefs) {
  *this = KeyBindings();
  store(prefs);
}

bool KeyBindings::reserved(int scancode) {
  return scancode == SDL_SCANCODE_F11 || fixed_key(scancode) == Key::Escape ||
         fixed_key(scancode) == Key::Return || fixed_key(scancode) == Key::M ||
         fixed_key(scancode) == Key::F3 || fixed_key(scancode) == Key::Tab;
}

std::string KeyBindings::name_of(int scancode) {
  // A lone mark on a button reads as a smudge: the punctuation keys go by their names.
  static constexpr std::array<std::pair<SDL_Scancode, const char*>, 11> kMarks = {{
      {SDL_SCANCODE_PERIOD, "Period"},
      {SDL_SCANCODE_SLASH, "Slash"},
      {SDL_SCANCODE_COMMA, "Comma"},
      {SDL_SCANCODE_SEMICOLON, "Semicolon"},
      {SDL_SCANCODE_APOSTROPHE, "Apostrophe"},
      {SDL_SCANCODE_LEFTBRACKET, "Left Bracket"},
      {SDL_SCANCODE_RIGHTBRACKET, "Right Bracket"},
      {SDL_SCANCODE_BACKSLASH, "Backslash"},
      {SDL_SCANCODE_MINUS, "Minus"},
      {SDL_SCANCODE_EQUALS, "Equals"},
      {SDL_SCANCODE_GRAVE, "Grave"},
  }};
  for (const auto& [code, word] : kMarks)
    if (code == scancode) return word;
  const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  return name != nullptr && *name != '\0' ? name : "key " + std::to_string(scancode);
}

int KeyBindings::index_of(Key key) {
  for (std::size_t i = 0; i < kCount; ++i)
    if (table()[i].key == key) return static_cast<int>(i);
  return -1;
}

void KeyBindings::store(PrefsStore& prefs) const {
  for (std::size_t i = 0; i < kCount; ++i) prefs.set_int(table()[i].pref, scancodes_[i]);
}

}  // namespace kilat
