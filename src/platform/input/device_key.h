#pragma once
// Physical keys by the USB keyboard usage codes, which the backend's devices report and the
// store keeps for moved run keys: the engine and the scripts name keys without the backend.
#include <string>

namespace kilat::device_key {

inline constexpr int kNone = 0;
inline constexpr int kA = 4;
inline constexpr int kD = 7;
inline constexpr int kJ = 13;
inline constexpr int kK = 14;
inline constexpr int kM = 16;
inline constexpr int kQ = 20;
inline constexpr int kS = 22;
inline constexpr int kW = 26;
inline constexpr int kReturn = 40;
inline constexpr int kEscape = 41;
inline constexpr int kTab = 43;
inline constexpr int kSpace = 44;
inline constexpr int kMinus = 45;
inline constexpr int kEquals = 46;
inline constexpr int kLeftBracket = 47;
inline constexpr int kRightBracket = 48;
inline constexpr int kBackslash = 49;
inline constexpr int kSemicolon = 51;
inline constexpr int kApostrophe = 52;
inline constexpr int kGrave = 53;
inline constexpr int kComma = 54;
inline constexpr int kPeriod = 55;
inline constexpr int kSlash = 56;
inline constexpr int kF3 = 60;
inline constexpr int kF11 = 68;
inline constexpr int kRight = 79;
inline constexpr int kLeft = 80;
inline constexpr int kDown = 81;
inline constexpr int kUp = 82;
inline constexpr int kKeypadEnter = 88;
inline constexpr int kLeftCtrl = 224;
inline constexpr int kPhoneBack = 270;  // a phone's back key
/// Codes run from 1 to below this.
inline constexpr int kCount = 512;

/// The keyboard's own name of a key ("Space", "Left Ctrl", "J"), from the backend; empty when
/// it has none.
[[nodiscard]] std::string name(int code);

}  // namespace kilat::device_key
