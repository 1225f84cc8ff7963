// libFuzzer target for the preference file decoder. The first byte picks what the rest is:
//   0: a whole file, decoded as the store reads it;
//   1: a body, sealed with a right header and checksum, so the fuzzer reaches the line parser;
//   2: keys and values, encoded and decoded again (the round trip);
//   3: a header and body, given only a right checksum line, so the fuzzer reaches the header
//      checks behind the checksum.
// Every accepted file must hold only keys the store could write, and re-encoding what was
// decoded must give a file that decodes to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/store/prefs_file.h"

namespace {

using kilat::PrefsMap;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_prefs_file: %s\n", what);
  std::abort();
}

std::string with_checksum(std::string file) {
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", kilat::crc32(file));
  return file + "crc32=" + crc + "\n";
}

std::string seal(std::string_view body) {
  std::size_t lines = 0;
  for (char c : body) lines += c == '\n' ? 1 : 0;
  return with_checksum("kilat-prefs\nversion=1\nentries=" + std::to_string(lines) +
                       "\nbytes=" + std::to_string(body.size()) + "\n" + std::string(body));
}

void check_round_trip(const PrefsMap& values) {
  std::size_t budget = 0;
  for (const auto& entry : values) {
    if (!kilat::prefs_key_problem(entry.first).empty()) fail("kept a key the store rejects");
    budget += kilat::prefs_entry_budget_bytes(entry.first);
  }
  if (budget > kilat::kPrefsBodyBudgetBytes) fail("kept more than the size budget");
  const std::string encoded = kilat::encode_prefs_file(values);
  if (encoded.size() > kilat::kPrefsMaxFileBytes) fail("encoded past the file limit");
  const kilat::PrefsDecodeResult again = kilat::decode_prefs_file(encoded);
  if (!again.ok) fail("refused its own encoding");
  if (again.values != values) fail("round trip changed the values");
  if (again.dropped_lines != 0) fail("dropped lines of its own encoding");
}

void check_decoded(std::string_view bytes) {
  const kilat::PrefsDecodeResult decoded = kilat::decode_prefs_file(bytes);
  if (!decoded.ok) {
    if (decoded.error.empty()) fail("refused a file without a reason");
    if (!decoded.values.empty()) fail("a refused file kept values");
    return;
  }
  check_round_trip(decoded.values);
}

// Pairs of a key (up to the next 0 byte) and four bytes of value.
PrefsMap build_map(std::string_view rest) {
  PrefsMap values;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    const std::string_view key = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::int32_t value = 0;
    const std::size_t n = std::min<std::size_t>(4, rest.size());
    std::memcpy(&value, rest.data(), n);
    rest.remove_prefix(n);
    if (kilat::prefs_key_problem(key).empty()) values.emplace(key, value);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      check_decoded(rest);
      break;
    case 1:
      check_decoded(seal(rest));
      break;
    case 3:
      check_decoded(with_checksum(std::string(rest)));
      break;
    default:
      check_round_trip(build_map(rest));
      break;
  }
  return 0;
}
