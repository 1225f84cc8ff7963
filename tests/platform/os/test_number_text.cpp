// Decimal text of floating-point numbers: the portable forms answer as the standard library.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/os/number_text.h"

namespace kilat {
namespace {

// Without a format or precision, to_chars gives the shortest text that reads back as the same
// value. That is at most 24 characters for a double, so the buffer has room to spare. An error
// would give an empty string.
template <class T>
std::string standard_text(T value) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc{} ? end : text);
}

// The whole text must be used up: from_chars reads 1.5 from "1.5.2" and stops, which counts as a
// refusal here. The output may have been written by then, so it means nothing when this returns
// false.
template <class T>
bool standard_read(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Equality on the numbers themselves would take -0.0 and 0.0 for the same, while their bits
// differ.
std::uint64_t bits(double d) {
  return std::bit_cast<std::uint64_t>(d);
}
std::uint32_t bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

// Both forms must agree on whether the text is a number and on its exact bits.
template <class T>
void expect_same_reading(const std::string& text) {
  // Both start from the same odd value, so a reader that reports success without writing its
  // result shows up as 7.
  T standard = T(7), portable = T(7);
  const bool standard_ok = standard_read(text, standard);
  const bool portable_ok = portable_read_number(text, portable);
  // An ASSERT leaves only this helper, not the test that called it, so the caller's loop goes on
  // to its next text.
  ASSERT_EQ(portable_ok, standard_ok) << '"' << text << '"';
  if (!standard_ok) return;
  // A NaN has many bit patterns, so only being NaN is compared, not sign or payload.
  if (std::isnan(standard)) {
    EXPECT_TRUE(std::isnan(portable)) << text;
  } else {
    EXPECT_EQ(bits(portable), bits(standard)) << '"' << text << '"';
  }
}

TEST(NumberText, ReadsWhatTheStandardReadsAndRefusesTheRest) {
  // from_chars takes no leading plus or space, and stops at the x of "0x10" after reading 0. Some
  // texts part the two types: 3.4028236e38 and 1e-46 are ordinary doubles but out of range for a
  // float.
  const char* const cases[] = {"0",
                               "-0",
                               "1",
                               "-1.5",
                               "0.25",
                               ".5",
                               "5.",
                               "1e3",
                               "1E3",
                               "2e-3",
                               "2e+3",
                               "1e",
                               "1e+",
                               "e5",
                               ".",
                               "-",
                               "",
                               "+1",
                               " 1",
                               "1 ",
                               "0x10",
                               "1.5.2",
                               "1,5",
                               "inf",
                               "-INF",
                               "Infinity",
                               "infin",
                               "nan",
                               "NaN",
                               "nan(1)",
                               "nan(x_y)",
                               "nan(",
                               "nan()",
                               "1e400",
                               "-1e400",
                               "1e-400",
                               "4.9e-324",
                               "3.4028236e38",
                               "1e-45",
                               "1e-46",
                               "0.1e-320",
                               "00012",
                               "123456789012345678901234567890",
                               "--1",
                               "1-",
                               "1e1.5"};
  for (const char* text : cases) {
    expect_same_reading<double>(text);
    expect_same_reading<float>(text);
  }
}

TEST(NumberText, ShortestTextMatchesTheStandardForm) {
  // The standard picks whichever of fixed and exponent form is shorter, and fixed on a tie. So
  // 0.001 stays as it is, five characters like 1e-03, while 1e-4 becomes 1e-04, shorter than
  // 0.0001. Several values sit around such switches.
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.1,
                            0.5,
                            100.0,
                            1e20,
                            1e21,
                            1e22,
                            1e-5,
                            1e-4,
                            0.001,
                            123456789.0,
                            1e16,
                            1.5e300,
                            5e-324,
                            std::numeric_limits<double>::max(),
                            2.5,
                            1234.5,
                            0.30000000000000004,
                            -7e-7,
                            1e15,
                            12e3,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (const double d : doubles) EXPECT_EQ(portable_shortest_text(d), standard_text(d)) << d;
  // Floats need their own shortest digits: 0.1f is written 0.1, but widened to a double first it
  // would be 0.10000000149011612.
  const float floats[] = {0.0f,   -0.0f,        0.1f,      1.0f / 3.0f, 16.0f,    1e10f,   3.4e38f,
                          1e-45f, 0.016666668f, 100000.0f, 1e-4f,       123.456f, -2.5e-8f};
  for (const float f : floats) EXPECT_EQ(portable_shortest_text(f), standard_text(f)) << f;
}

// Any bit pattern, written and read back by the portable forms, is the same number and the
// same text as the standard gives.
TEST(NumberText, RandomValuesRoundTripAsTheStandard) {
  // The standard fixes this generator's sequence, so a fixed seed gives the same values on each
  // platform and a failure can be repeated.
  std::mt19937_64 random(20270102);
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random numbers spread the values over the whole range of exponents,
    // and can also give subnormals, infinities and NaNs.
    const double d = std::bit_cast<double>(random());
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    for (const std::string& text : {portable_shortest_text(d), standard_text(d)}) {
      // Stops the test at the first difference, with the text in the message. Once the texts
      // agree, reading them back is checked against the standard too.
      ASSERT_EQ(portable_shortest_text(d), standard_text(d)) << text;
      expect_same_reading<double>(text);
    }
    ASSERT_EQ(portable_shortest_text(f), standard_text(f));
    expect_same_reading<float>(standard_text(f));
  }
}

}  // namespace
}  // namespace kilat
