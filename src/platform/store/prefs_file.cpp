/*
 * Turns a map of integer preferences into a checksummed text file and back. Encoding writes a
 * header, one key=value line per entry and a trailer with the CRC-32 of all that precedes it.
 * Decoding works inwards: size, trailer, checksum, header and counts, and then the single lines. A
 * fault in the outer layers rejects the file, while a bad line is dropped and noted so that the
 * other entries survive.
 */
#include "platform/store/prefs_file.h"

#include <array>
#include <charconv>
#include <optional>

namespace kilat {
namespace {

constexpr std::string_view kTrailerPrefix = "crc32=";
constexpr std::size_t kTrailerBytes = 6 + 8 + 1;  // "crc32=" + 8 hex digits + '\n'
constexpr std::size_t kMaxNotes = 5;

constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    // Each entry is one byte value shifted through eight rounds, low bit first, so crc32() can
    // handle a whole byte with one lookup.
    for (int bit = 0; bit < 8; ++bit) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = make_crc_table();

// Only the writer's own spelling is accepted: no sign but '-', no leading zeros, no "-0",
// so that every distinct text is a distinct number and a changed byte cannot hide.
std::optional<std::int64_t> parse_canonical(std::string_view text) {
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  // Ten digits are enough for any int32 and cannot overflow the int64 below. 9999999999 still
  // parses, so callers check the range themselves.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  if (digits.front() == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<std::uint32_t> parse_lower_hex8(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      // Capitals are refused, in keeping with the encoder's digits, so a checksum has one accepted
      // spelling.
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    value = value << 4 | digit;
  }
  return value;
}

// Reads "<name>=<canonical non-negative number>\n" at the front of `rest`.
std::optional<std::size_t> take_header_field(std::string_view& rest, std::string_view name) {
  // The order of these tests matters: a rest shorter than the name fails the first, and the second
  // substr would throw on it.
  if (rest.substr(0, name.size()) != name || rest.substr(name.size(), 1) != "=") {
    return std::nullopt;
  }
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  // For "bytes=42" the line break is at 8, so the number is 8 - 5 - 1 = 2 characters long.
  const auto value = parse_canonical(rest.substr(name.size() + 1, end - name.size() - 1));
  if (!value || *value < 0) return std::nullopt;
  // The view moves on just when the field is good; after a failure it still points at the field.
  rest.remove_prefix(end + 1);
  return static_cast<std::size_t>(*value);
}

void append_number(std::string& out, std::int64_t value) {
  // The longest int64 takes 20 characters with its sign, so to_chars cannot run out of room and
  // its error code is not checked.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

// Why a body line cannot be kept, or an empty view when it can.
std::string_view check_line(std::string_view line, std::string_view& key, int& value) {
  // Splitting at the first '=' leaves a second one in the value, where it fails as a number:
  // "a=b=1" yields the value "b=1".
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return "no '='";
  key = line.substr(0, eq);
  if (const std::string_view problem = prefs_key_problem(key); !problem.empty()) return problem;
  const auto parsed = parse_canonical(line.substr(eq + 1));
  if (!parsed) return "value is not a plain decimal integer";
  if (*parsed < INT32_MIN || *parsed > INT32_MAX) return "value outside int32";
  value = static_cast<int>(*parsed);
  return {};
}

}  // namespace

std::string_view prefs_key_problem(std::string_view key) {
  if (key.empty()) return "empty key";
  if (key.size() > kPrefsMaxKeyBytes) return "key over 256 bytes";
  for (char c : key) {
    if (c == '=') return "key with '='";
    // This also works where char is signed: bytes from 0x80 up are then negative and fall below
    // '!'. Line breaks are refused too, so a key cannot split its line.
    if (c < '!' || c > '~') return "key with a space, control or non-ASCII byte";
  }
  return {};
}

std::size_t prefs_entry_budget_bytes(std::string_view key) {
  // Charging for the longest value, -2147483648, keeps an entry's cost fixed when its value
  // changes: the key "hp" costs 15 bytes whatever it holds.
  return key.size() + 13;  // '=' + up to 11 characters of value + '\n'
}

std::uint32_t crc32(std::string_view bytes) {
  // Starting from all ones makes leading zero bytes count; from zero they would leave the register
  // unchanged.
  std::uint32_t c = 0xFFFFFFFFU;
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFU] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

// Keys are written as given, so callers must pass ones that prefs_key_problem() accepts; otherwise
// decoding drops lines or rejects the file.
std::string encode_prefs_file(const PrefsMap& values) {
  // The body is built first because the header states its length.
  std::string body;
  for (const auto& [key, value] : values) {
    body += key;
    body += '=';
    append_number(body, value);
    body += '\n';
  }
  std::string out;
  out.reserve(body.size() + 80);
  out += kPrefsMagicLine;
  out += "version=";
  append_number(out, kPrefsFormatVersion);
  out += "\nentries=";
  append_number(out, static_cast<std::int64_t>(values.size()));
  out += "\nbytes=";
  append_number(out, static_cast<std::int64_t>(body.size()));
  out += '\n';
  out += body;
  static constexpr char kHex[] = "0123456789abcdef";
  // Taken before the trailer is added, so it covers header and body, the same span the decoder
  // checks.
  const std::uint32_t crc = crc32(out);
  out += kTrailerPrefix;
  // Highest digit first, with leading zeros kept: 0x1A becomes "0000001a", as the decoder requires
  // eight digits.
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(crc >> shift) & 0xFU];
  out += '\n';
  return out;
}

PrefsDecodeResult decode_prefs_file(std::string_view bytes) {
  PrefsDecodeResult result;
  auto fail = [&result](std::string why) {
    result.error = std::move(why);
    // This moves the result out from under the caller, so each use of fail must return at once.
    return std::move(result);
  };
  if (bytes.empty()) return fail("is empty");
  if (bytes.size() > kPrefsMaxFileBytes) return fail("is over 1 MiB");
  // Without this check the subtraction below would wrap on a short file.
  if (bytes.size() < kTrailerBytes) return fail("is truncated (no checksum line)");
  const std::string_view covered = bytes.substr(0, bytes.size() - kTrailerBytes);
  const std::string_view trailer = bytes.substr(covered.size());
  const auto stored_crc = parse_lower_hex8(trailer.substr(kTrailerPrefix.size(), 8));
  if (trailer.substr(0, kTrailerPrefix.size()) != kTrailerPrefix || !stored_crc ||
      trailer.back() != '\n') {
    return fail("is truncated or damaged (no checksum line at its end)");
  }
  if (*stored_crc != crc32(covered)) return fail("is damaged (checksum mismatch)");

  std::string_view rest = covered;
  if (rest.substr(0, kPrefsMagicLine.size()) != kPrefsMagicLine)
    return fail("is not a preference file");
  rest.remove_prefix(kPrefsMagicLine.size());
  // The version is judged before the other fields are read, so a file in another format is
  // reported as such rather than as damaged.
  const auto version = take_header_field(rest, "version");
  if (!version) return fail("has a damaged header");
  if (*version != static_cast<std::size_t>(kPrefsFormatVersion)) {
    return fail("has unsupported format version " + std::to_string(*version));
  }
  const auto entries = take_header_field(rest, "entries");
  const auto body_bytes = entries ? take_header_field(rest, "bytes") : std::nullopt;
  if (!entries || !body_bytes) return fail("has a damaged header");
  if (*body_bytes != rest.size()) return fail("has a body of the wrong length");
  // A final line break guarantees that each find in the loop below succeeds, and that counting
  // line breaks counts lines.
  if (!rest.empty() && rest.back() != '\n') return fail("has an unterminated last line");
  std::size_t line_count = 0;
  for (char c : rest) line_count += c == '\n' ? 1 : 0;
  // The count covers raw lines, including those dropped later.
  if (line_count != *entries) return fail("has the wrong entry count");

  std::size_t budget = 0;
  std::size_t line_number = 5;  // the body starts after four header lines
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    std::string_view key;
    int value = 0;
    std::string_view why = check_line(line, key, value);
    // The key is usable once check_line has found no problem, hence the test on why first.
    if (why.empty() && result.values.find(key) != result.values.end()) {
      why = "duplicate key, the first one kept";
    }
    // Dropped lines use no budget, so a shorter key further on may still fit.
    if (why.empty() && budget + prefs_entry_budget_bytes(key) > kPrefsBodyBudgetBytes) {
      why = "over the store's size budget";
    }
    if (why.empty()) {
      budget += prefs_entry_budget_bytes(key);
      result.values.emplace(key, value);
    } else {
      ++result.dropped_lines;
      // Notes stop at five, but the count of dropped lines goes on.
      if (result.dropped_notes.size() < kMaxNotes) {
        result.dropped_notes.push_back("line " + std::to_string(line_number) + ": " +
                                       std::string(why));
      }
    }
    ++line_number;
  }
  // Success does not mean complete: callers must look at dropped_lines to learn whether entries
  // were lost.
  result.ok = true;
  return result;
}

}  // namespace kilat
