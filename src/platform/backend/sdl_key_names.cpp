/*
 * Turns key codes into SDL's readable key names, with compile-time checks that the constants in
 * device_key equal SDL's scancodes, since the cast in name relies on that.
 */
#include <SDL.h>

#include "platform/input/device_key.h"

namespace kilat::device_key {

// SDL's scancodes are the USB usage codes themselves: a code passes through unchanged.
static_assert(kA == SDL_SCANCODE_A && kD == SDL_SCANCODE_D && kJ == SDL_SCANCODE_J &&
              kK == SDL_SCANCODE_K && kM == SDL_SCANCODE_M && kQ == SDL_SCANCODE_Q &&
              kS == SDL_SCANCODE_S && kW == SDL_SCANCODE_W);
static_assert(kReturn == SDL_SCANCODE_RETURN && kEscape == SDL_SCANCODE_ESCAPE &&
              kTab == SDL_SCANCODE_TAB && kSpace == SDL_SCANCODE_SPACE &&
              kMinus == SDL_SCANCODE_MINUS && kEquals == SDL_SCANCODE_EQUALS &&
              kLeftBracket == SDL_SCANCODE_LEFTBRACKET &&
              kRightBracket == SDL_SCANCODE_RIGHTBRACKET && kBackslash == SDL_SCANCODE_BACKSLASH &&
              kSemicolon == SDL_SCANCODE_SEMICOLON && kApostrophe == SDL_SCANCODE_APOSTROPHE &&
              kGrave == SDL_SCANCODE_GRAVE && kComma == SDL_SCANCODE_COMMA &&
              kPeriod == SDL_SCANCODE_PERIOD && kSlash == SDL_SCANCODE_SLASH);
// kNone and kCount are pinned as well because name uses them as its bounds.
static_assert(kF3 == SDL_SCANCODE_F3 && kF11 == SDL_SCANCODE_F11 && kRight == SDL_SCANCODE_RIGHT &&
              kLeft == SDL_SCANCODE_LEFT && kDown == SDL_SCANCODE_DOWN && kUp == SDL_SCANCODE_UP &&
              kKeypadEnter == SDL_SCANCODE_KP_ENTER && kLeftCtrl == SDL_SCANCODE_LCTRL &&
              kPhoneBack == SDL_SCANCODE_AC_BACK && kNone == SDL_SCANCODE_UNKNOWN &&
              kCount == SDL_NUM_SCANCODES);

std::string name(int code) {
  // The range is tested before the cast, so only values between the two bounds reach SDL; kNone
  // itself, negative codes and kCount give an empty string.
  if (code <= kNone || code >= kCount) return {};
  const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
  // A std::string must not be built from a null pointer, hence the fallback.
  return name != nullptr ? name : "";
}

}  // namespace kilat::device_key
