/*
 * Translates device scancodes into game keys and keeps the player's choices for the six run keys.
 * Slot i of scancodes_ belongs to row i of table(), which supplies its game key, preference name
 * and default. A lookup tries those six slots first and then a fixed switch. Construction, load,
 * rebind and reset each leave the six codes distinct, so a lookup in either direction has one
 * answer. Loading only reads the preferences, while rebind and reset write all six back.
 */
#include "platform/input/key_bindings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/device_key.h"
#include "platform/store/prefs_store.h"

namespace kilat {
namespace {

namespace dk = device_key;

// Keys that are not run keys and never move.
Key fixed_key(int scancode) {
  switch (scancode) {
    case dk::kEscape:
    case dk::kPhoneBack:
      return Key::Escape;  // the phone's back key
    case dk::kLeft:
      return Key::Left;
    case dk::kRight:
      return Key::Right;
    case dk::kUp:
      return Key::Up;
    case dk::kDown:
      return Key::Down;
    case dk::kA:
      return Key::A;
    case dk::kD:
      return Key::D;
    case dk::kW:
      return Key::W;
    case dk::kS:
      return Key::S;
    case dk::kReturn:
    case dk::kKeypadEnter:
      return Key::Return;
    case dk::kM:
      return Key::M;
    case dk::kF3:
      return Key::F3;
    case dk::kTab:
      return Key::Tab;
    default:
      // Key::Count stands for "no game key"; reserved() can compare against the other results
      // because of it.
      return Key::Count;
  }
}

}  // namespace

const std::array<KeyBinding, KeyBindings::kCount>& KeyBindings::table() {
  // The preference names tie saved choices to rows: renaming one makes load() miss the old value
  // and use the default.
  static const std::array<KeyBinding, kCount> kTable = {{
      {Key::Space, "Jump", "kilat_key_jump", dk::kSpace},
      {Key::LeftControl, "Air kick", "kilat_key_kick", dk::kLeftCtrl},
      {Key::Period, "Shuriken", "kilat_key_shuriken", dk::kPeriod},
      {Key::Slash, "Sword", "kilat_key_sword", dk::kSlash},
      {Key::J, "Shuriken, held", "kilat_key_shuriken_hold", dk::kJ},
      {Key::K, "Sword, held", "kilat_key_sword_hold", dk::kK},
  }};
  return kTable;
}

KeyBindings::KeyBindings() {
  for (std::size_t i = 0; i < kCount; ++i) scancodes_[i] = table()[i].default_scancode;
}

void KeyBindings::load(const PrefsStore& prefs) {
  for (std::size_t i = 0; i < kCount; ++i) {
    const int stored = prefs.get_int(table()[i].pref, table()[i].default_scancode);
    // Only the slots before i are searched for a double, since the later ones still hold values
    // from before this load.
    const bool usable = stored > dk::kNone && stored < dk::kCount && !reserved(stored) &&
                        std::find(scancodes_.begin(), scancodes_.begin() + static_cast<long>(i),
                                  stored) == scancodes_.begin() + static_cast<long>(i);
    // With only Jump stored, as J, the held shuriken falls back to J too; the count below then
    // finds two and resets all six.
    scancodes_[i] = usable ? stored : table()[i].default_scancode;
  }
  // A fallback may have collided with a later choice; then every key goes back to its default.
  for (std::size_t i = 0; i < kCount; ++i)
    if (std::count(scancodes_.begin(), scancodes_.end(), scancodes_[i]) > 1) {
      *this = KeyBindings();
      // The defaults apply in memory only; the stored values stay until the next rebind or reset.
      return;
    }
}

// The run keys are searched first because the arrows and WASD are not reserved: Jump moved to W
// makes W give Space and no longer Key::W.
Key KeyBindings::key_for(int scancode) const {
  for (std::size_t i = 0; i < kCount; ++i)
    if (scancodes_[i] == scancode) return table()[i].key;
  return fixed_key(scancode);
}

int KeyBindings::scancode_of(Key key) const {
  const int i = index_of(key);
  return i < 0 ? dk::kNone : scancodes_[static_cast<std::size_t>(i)];
}

bool KeyBindings::rebind(Key key, int scancode, PrefsStore& prefs) {
  const int i = index_of(key);
  if (i < 0 || reserved(scancode) || scancode <= dk::kNone || scancode >= dk::kCount) return false;
  const int old = scancodes_[static_cast<std::size_t>(i)];
  // The swap must come before the assignment, or the loop would also undo the new code. Moving
  // Jump from Space to J hands Space to the held shuriken, then gives J to Jump.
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
  // F11 is named by scancode because fixed_key has no case for it; going through fixed_key for the
  // rest covers the keypad's Enter along with Return.
  return scancode == dk::kF11 || means_back(scancode) || fixed_key(scancode) == Key::Return ||
         fixed_key(scancode) == Key::M || fixed_key(scancode) == Key::F3 ||
         fixed_key(scancode) == Key::Tab;
}

bool KeyBindings::means_back(int scancode) {
  return fixed_key(scancode) == Key::Escape;
}

std::string KeyBindings::name_of(int scancode) {
  // A lone mark on a button reads as a smudge: the punctuation keys go by their names.
  static constexpr std::array<std::pair<int, const char*>, 11> kMarks = {{
      {dk::kPeriod, "Period"},
      {dk::kSlash, "Slash"},
      {dk::kComma, "Comma"},
      {dk::kSemicolon, "Semicolon"},
      {dk::kApostrophe, "Apostrophe"},
      {dk::kLeftBracket, "Left Bracket"},
      {dk::kRightBracket, "Right Bracket"},
      {dk::kBackslash, "Backslash"},
      {dk::kMinus, "Minus"},
      {dk::kEquals, "Equals"},
      {dk::kGrave, "Grave"},
  }};
  for (const auto& [code, word] : kMarks)
    if (code == scancode) return word;
  std::string name = device_key::name(scancode);
  return !name.empty() ? name : "key " + std::to_string(scancode);
}

int KeyBindings::index_of(Key key) {
  for (std::size_t i = 0; i < kCount; ++i)
    if (table()[i].key == key) return static_cast<int>(i);
  return -1;
}

void KeyBindings::store(PrefsStore& prefs) const {
  // All six are written because a swap changes two rows; saving one alone would leave a double for
  // load() to reject.
  for (std::size_t i = 0; i < kCount; ++i) prefs.set_int(table()[i].pref, scancodes_[i]);
}

}  // namespace kilat
