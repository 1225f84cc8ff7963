/*
 * Both functions rest on plain(), so the check and the rewriting agree on what a control byte is.
 */
#include "platform/os/printable.h"

#include <algorithm>

namespace kilat {

namespace {

bool plain(char c) {
  // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test without
  // this cast.
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u != 0x7f;
}

}  // namespace

bool is_printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), plain);
}

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 8);
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (plain(c)) {
      out += c;
    } else {
      out += "\\x";
      // Byte 0x1b gives the digits 1 and b.
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    }
  }
  return out;
}

}  // namespace kilat
