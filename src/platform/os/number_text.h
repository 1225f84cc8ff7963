#pragma once
// Decimal text of floating-point numbers as std::from_chars and std::to_chars write and read it.
// Standard libraries without their floating-point forms (older libc++, as in the browser build)
// get the portable_* versions, which give the same answers; tests compare the two.
#include <string>
#include <string_view>

namespace kilat {

/// Reads all of `text` as a decimal number ("-1.5", "2e-3", "inf", "nan"; no '+', no spaces,
/// no hexadecimal); false when anything is left over or the value is out of range.
bool read_number(std::string_view text, double& out);
bool read_number(std::string_view text, float& out);
/// The shortest text that reads back to exactly `value`, fixed or exponent form, whichever is
/// shorter.
std::string shortest_text(double value);
std::string shortest_text(float value);

bool portable_read_number(std::string_view text, double& out);
bool portable_read_number(std::string_view text, float& out);
std::string portable_shortest_text(double value);
std::string portable_shortest_text(float value);

}  // namespace kilat
