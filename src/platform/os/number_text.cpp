/*
 * Reads floating-point numbers from text and writes the shortest text that reads back to the same
 * value. Where the library has floating-point from_chars and to_chars, read_number and
 * shortest_text use them; elsewhere they use a version built on strtod and snprintf that follows
 * the same rules. That portable version is compiled in both cases under its own names. Its writer
 * calls its reader to test each candidate text, so a change to what the reader accepts also
 * affects the writer.
 */
#include "platform/os/number_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kilat {
namespace {

// `lower` must already be in lower case, as only `text` is folded.
bool same_letters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

bool digit(char c) {
  return c >= '0' && c <= '9';
}

// from_chars' general form: digits with an optional point, an optional exponent; or inf,
// infinity, nan and nan(letters, digits and underscores).
bool decimal_form(std::string_view t) {
  // Only a minus is taken off: strtod would also accept "+1", " 1" and "0x10", which from_chars
  // refuses, and these fail the digit checks below.
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  if (same_letters(t, "inf") || same_letters(t, "infinity") || same_letters(t, "nan")) return true;
  if (t.size() > 4 && same_letters(t.substr(0, 4), "nan(") && t.back() == ')') {
    for (const char c : t.substr(4, t.size() - 5))
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
  }
  std::size_t i = 0, digits = 0;
  while (i < t.size() && digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') ++i;
  while (i < t.size() && digit(t[i])) ++i, ++digits;
  // "5." and ".5" pass, while a lone "." or an empty text has no digit and fails.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t first = i;
    while (i < t.size() && digit(t[i])) ++i;
    // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
    if (i == first) return false;
  }
  return i == t.size();
}

template <class T>
bool portable_read(std::string_view text, T& out) {
  if (!decimal_form(text)) return false;
  const std::string copy(text);  // strtod needs the terminating zero
  char* end = nullptr;
  errno = 0;
  // A float is read by strtof directly, since going through double could round twice. `out` is
  // written only after every check has passed.
  const T value = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(copy.c_str(), &end))
                                             : static_cast<T>(std::strtod(copy.c_str(), &end));
  // from_chars keeps subnormal results and refuses only what would round to zero or infinity.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return false;
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

template <class T>
std::string portable_shortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back to the value, in exponent form.
  char sci[48];
  // Precision counts the digits after the point, so the loop tries 1 to max_digits10 significant
  // digits, and the last is enough for any finite value. A short candidate may round past the
  // largest value; the reader refuses it and the loop goes on.
  for (int precision = 0; precision < std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(sci, sizeof sci, "%.*e", precision, static_cast<double>(value));
    T back{};
    if (portable_read(std::string_view(sci), back) && back == value) break;
  }
  const std::string_view text(sci);
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // From here the value is 0.digits shifted by the exponent: 1500 gives "1.5e+03", so digits "15"
  // and exponent 3.
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  const auto n = static_cast<int>(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += tail;

  std::string fixed;
  if (exponent < 0) {
    // Digits "15" with exponent -3 take two zeros after the point: 0.0015.
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (n <= exponent + 1) {
    // A whole number: of the texts this long, the exact value is the closest.
    char whole[400];
    // The absolute value is printed because the sign is added at the end; the largest double has
    // 309 digits, which fit in `whole`.
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    fixed = whole;
  } else {
    // Digits "125" with exponent 1 split after the second digit: 12.5.
    fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  // A tie goes to the fixed form, as in to_chars: 10000 and 1e+04 are both five long, so "10000"
  // wins, but 100000 becomes "1e+05".
  const std::string& shorter = fixed.size() <= scientific.size() ? fixed : scientific;
  return negative ? "-" + shorter : shorter;
}

#if defined(__cpp_lib_to_chars)
template <class T>
bool standard_read(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character that does not fit, so ptr must reach the end or "1.5x"
  // would pass as 1.5.
  return ec == std::errc{} && ptr == end;
}

template <class T>
std::string standard_shortest(T value) {
  char text[48];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc{} ? end : text);
}
#endif

}  // namespace

bool portable_read_number(std::string_view text, double& out) {
  return portable_read(text, out);
}
bool portable_read_number(std::string_view text, float& out) {
  return portable_read(text, out);
}
std::string portable_shortest_text(double value) {
  return portable_shortest(value);
}
std::string portable_shortest_text(float value) {
  return portable_shortest(value);
}

#if defined(__cpp_lib_to_chars)
// The float and double overloads stay separate so that each value is read and shortened at its own
// precision: 0.1f gives "0.1", not the longer digits of its double.
bool read_number(std::string_view text, double& out) {
  return standard_read(text, out);
}
bool read_number(std::string_view text, float& out) {
  return standard_read(text, out);
}
std::string shortest_text(double value) {
  return standard_shortest(value);
}
std::string shortest_text(float value) {
  return standard_shortest(value);
}
#else
bool read_number(std::string_view text, double& out) {
  return portable_read(text, out);
}
bool read_number(std::string_view text, float& out) {
  return portable_read(text, out);
}
std::string shortest_text(double value) {
  return portable_shortest(value);
}
std::string shortest_text(float value) {
  return portable_shortest(value);
}
#endif

}  // namespace kilat
