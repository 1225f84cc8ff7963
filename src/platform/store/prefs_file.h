#pragma once
// The preference store's file format: a checksummed text file that people can read.
//
//   kilat-prefs
//   version=1
//   entries=2
//   bytes=27
//   kill_bear=7
//   total_soul=120
//   crc32=fb926e6d
//
// The header gives the format version, the number of body lines and the body's length in
// bytes; the body has one `key=value` line per entry, sorted by key; the last line holds
// the CRC-32 of everything before it, in eight lower-case hex digits. The CRC finds every
// single-byte change of the covered bytes, the strict trailer finds every change in it, and
// the length field finds every truncation.
//
// Odd contents inside a body whose checksum is right: the reader accepts exactly the lines
// the writer could have written, drops every other line (reported for the log) and keeps
// the rest of the file. The store's set_int accepts the same keys.
//
//   line in the body                       outcome
//   kill_bear=7, x=-5, x=0                 kept
//   x=2147483647, x=-2147483648            kept (the int32 limits)
//   x=2147483648, x=-2147483649            dropped: outside int32
//   x=+5, x=05, x=-0, x=, x=5x             dropped: not the canonical decimal
//   " x=5", "x =5", "x= 5", "x=5 "         dropped: spaces are not part of keys or values
//   x=5\r (a CRLF line)                    dropped
//   a line without '='                     dropped
//   a key over 256 bytes, an empty key     dropped
//   a key with a byte outside '!'..'~'     dropped (so '=', spaces, controls, UTF-8)
//   a second line for the same key         dropped: the first one wins
//   an unknown key                         kept: the store does not know the game's keys
//   a line past the size budget            dropped (only a hand-made file can get there)
//
// A wrong header, length, entry count (lines of the body) or checksum, an unsupported
// version or a file over 1 MiB makes the whole file damaged: nothing of it is used.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kilat {

using PrefsMap = std::map<std::string, int, std::less<>>;

inline constexpr std::string_view kPrefsMagicLine = "kilat-prefs\n";
inline constexpr int kPrefsFormatVersion = 1;
inline constexpr std::size_t kPrefsMaxKeyBytes = 256;
inline constexpr std::size_t kPrefsMaxFileBytes = std::size_t{1} << 20;
// Room left for the header and the checksum line, so a full body still fits the file limit.
inline constexpr std::size_t kPrefsBodyBudgetBytes = kPrefsMaxFileBytes - 256;

/// Why `key` cannot be stored (empty if it can): keys are 1-256 bytes of '!'..'~' but '='.
std::string_view prefs_key_problem(std::string_view key);

/// The most body bytes that an entry with this key can take, whatever its value.
std::size_t prefs_entry_budget_bytes(std::string_view key);

/// CRC-32 of `bytes` (the IEEE 802.3 / zlib polynomial, reflected, inverted).
std::uint32_t crc32(std::string_view bytes);

/// Encodes a whole file; every key must be valid and the budget respected.
std::string encode_prefs_file(const PrefsMap& values);

struct PrefsDecodeResult {
  bool ok = false;                         // false: damaged, use nothing of it
  std::string error;                       // why not, for the log
  PrefsMap values;                         // the kept entries
  std::size_t dropped_lines = 0;           // odd lines of a valid body
  std::vector<std::string> dropped_notes;  // the first few of them, for the log
};

/// Decodes a whole file; any truncation or single-byte change of an encoded file fails.
PrefsDecodeResult decode_prefs_file(std::string_view bytes);

}  // namespace kilat
