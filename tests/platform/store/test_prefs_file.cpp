// The preference file format: exact layout, round trips, damage detection, odd contents.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/store/prefs_file.h"

namespace kilat {
namespace {

// A file with a right checksum around any header and body, to reach the checks behind it.
std::string sealed(const std::string& covered) {
  // The digits must be lower case, as the upper-case case below is refused.
  static constexpr char kHex[] = "0123456789abcdef";
  // The checksum covers only the text before its own line, so "crc32=" and the digits are not part
  // of the sum.
  const std::uint32_t crc = crc32(covered);
  std::string out = covered + "crc32=";
  // Takes the top four bits first, so leading zeros are kept and the checksum always has eight
  // digits.
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(crc >> shift) & 0xFU];
  return out + "\n";
}

// Wraps a body in a header that agrees with it. Entries are counted by line ends, so empty,
// duplicate or malformed lines count too; a last line without its newline would not.
std::string sealed_body(const std::string& body) {
  std::size_t lines = 0;
  for (char c : body) lines += c == '\n' ? 1 : 0;
  return sealed("kilat-prefs\nversion=1\nentries=" + std::to_string(lines) +
                "\nbytes=" + std::to_string(body.size()) + "\n" + body);
}

// Holds both ends of the int range and a key with upper-case letters.
const PrefsMap kSample = {
    {"item_heart", 3}, {"kill_bear", 7}, {"lowest", INT_MIN}, {"stat_SFX", 1}, {"top", INT_MAX}};

TEST(PrefsFile, EncodesTheDocumentedLayout) {
  EXPECT_EQ(crc32("123456789"), 0xCBF43926U);  // the standard check value of CRC-32
  // The entries go in out of order and come out sorted by key. The body is 12 bytes for
  // "kill_bear=7" and 15 for "total_soul=120", newlines included, which gives bytes=27.
  EXPECT_EQ(encode_prefs_file({{"total_soul", 120}, {"kill_bear", 7}}),
            "kilat-prefs\nversion=1\nentries=2\nbytes=27\n"
            "kill_bear=7\ntotal_soul=120\ncrc32=fb926e6d\n");
}

TEST(PrefsFile, RoundTripsEdgeKeysAndValues) {
  // Letters are represented by the ends of their ranges. Space and '=' are left out: a space in a
  // key gets its line dropped, and '=' ends the key.
  const std::string every_key_byte = "!\"#$%&'()*+,-./0123456789:;<>?@AZ[\\]^_`az{|}~";
  // The last map uses the file's own field names as keys. Its "crc32=12345678" entry has the shape
  // of the checksum line, so the decoder must not take it for the end of the body.
  const std::vector<PrefsMap> cases = {
      {},
      kSample,
      {{std::string(kPrefsMaxKeyBytes, 'k'), -1}, {every_key_byte, 0}},
      {{"crc32", 12345678}, {"version", 2}, {"entries", 9}, {"bytes", 1}, {"kilat-prefs", 1}},
  };
  for (const PrefsMap& values : cases) {
    const PrefsDecodeResult decoded = decode_prefs_file(encode_prefs_file(values));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.values, values);
    EXPECT_EQ(decoded.dropped_lines, 0U);
  }
}

TEST(PrefsFile, DetectsEveryTruncation) {
  const std::string file = encode_prefs_file(kSample);
  // Stops one short of the full size, so the longest cut loses just the final newline and must
  // still be refused.
  for (std::size_t length = 0; length < file.size(); ++length) {
    EXPECT_FALSE(decode_prefs_file(file.substr(0, length)).ok) << "truncated to " << length;
  }
}

TEST(PrefsFile, DetectsEverySingleByteChange) {
  const std::string file = encode_prefs_file(kSample);
  for (std::size_t at = 0; at < file.size(); ++at) {
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
      std::string changed = file;
      changed[at] = static_cast<char>(byte);
      // One of the 256 values is the byte already there, which leaves a valid file.
      if (changed == file) continue;
      ASSERT_FALSE(decode_prefs_file(changed).ok) << "byte " << at << " set to " << byte;
    }
  }
}

// Files whose checksum is right but whose structure is not: the whole file is refused.
TEST(PrefsFile, RefusesBadStructureEvenWithARightChecksum) {
  // Two lines and 8 bytes, so entries=2 and bytes=8 are the right header values, and the cases
  // below depart from them one at a time.
  const std::string body = "a=1\nb=2\n";
  struct Case {
    const char* name;
    std::string file;
  };
  // In "unterminated" the counts do agree with the body, 7 bytes and one newline, so the missing
  // line end is what is left to refuse. In "over 1 MiB" the body alone fills the limit and the
  // header and checksum line push the file past it.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"garbage", "hello, world\n"},
      {"magic", sealed("kilat-prefz\nversion=1\nentries=2\nbytes=8\n" + body)},
      {"future version", sealed("kilat-prefs\nversion=2\nentries=2\nbytes=8\n" + body)},
      {"version 01", sealed("kilat-prefs\nversion=01\nentries=2\nbytes=8\n" + body)},
      {"entries too many", sealed("kilat-prefs\nversion=1\nentries=3\nbytes=8\n" + body)},
      {"entries too few", sealed("kilat-prefs\nversion=1\nentries=1\nbytes=8\n" + body)},
      {"bytes too many", sealed("kilat-prefs\nversion=1\nentries=2\nbytes=9\n" + body)},
      {"bytes too few", sealed("kilat-prefs\nversion=1\nentries=2\nbytes=7\n" + body)},
      {"bytes signed", sealed("kilat-prefs\nversion=1\nentries=2\nbytes=+8\n" + body)},
      {"fields swapped", sealed("kilat-prefs\nversion=1\nbytes=8\nentries=2\n" + body)},
      {"unterminated", sealed("kilat-prefs\nversion=1\nentries=1\nbytes=7\na=1\nb=2")},
      {"upper-case crc",
       [&] {
         std::string f = encode_prefs_file({{"a", 1}});
         // The last nine bytes are the eight digits and the newline. The case needs a checksum
         // with at least one letter digit; otherwise the file would stay valid.
         for (std::size_t i = f.size() - 9; i + 1 < f.size(); ++i) {
           if (f[i] >= 'a' && f[i] <= 'f') f[i] = static_cast<char>(f[i] - 'a' + 'A');
         }
         return f;
       }()},
      {"crc line doubled", encode_prefs_file({{"a", 1}}) + "crc32=00000000\n"},
      {"over 1 MiB", sealed_body(std::string(kPrefsMaxFileBytes, '\n'))},
  };
  for (const Case& c : cases) {
    const PrefsDecodeResult decoded = decode_prefs_file(c.file);
    EXPECT_FALSE(decoded.ok) << c.name;
    EXPECT_FALSE(decoded.error.empty()) << c.name;
  }
}

// The odd-contents policy: inside a valid file, a line is kept only as the writer writes it.
TEST(PrefsFile, OddLinesTable) {
  // The key and value are read only for kept lines, so dropped rows leave them out.
  struct Case {
    std::string line;
    bool kept;
    std::string key = {};
    int value = 0;
  };
  // Limits are tested in pairs: 2147483647 is kept and 2147483648 dropped, a 256-byte key is kept
  // and a 257-byte one dropped.
  const std::vector<Case> cases = {
      {"x=5", true, "x", 5},
      {"x=-5", true, "x", -5},
      {"x=0", true, "x", 0},
      {"x=2147483647", true, "x", INT_MAX},
      {"x=-2147483648", true, "x", INT_MIN},
      {"unknown_key_from_a_later_game=9", true, "unknown_key_from_a_later_game", 9},
      {std::string(256, 'k') + "=1", true, std::string(256, 'k'), 1},
      {"x=2147483648", false},
      {"x=-2147483649", false},
      {"x=99999999999", false},
      {"x=+5", false},
      {"x=05", false},
      {"x=-0", false},
      {"x=", false},
      {"x=-", false},
      {"x=5x", false},
      {"x=5=5", false},
      {"x=0x10", false},
      {" x=5", false},
      {"x =5", false},
      {"x= 5", false},
      {"x=5 ", false},
      {"x=5\r", false},
      {"x\t=5", false},
      {"x", false},
      {"", false},
      {"=5", false},
      {std::string(257, 'k') + "=1", false},
      {"caf\xc3\xa9=1", false},
  };
  for (const Case& c : cases) {
    // The good lines on both sides show that a dropped line neither stops the decoder nor harms
    // its neighbours.
    const PrefsDecodeResult decoded =
        decode_prefs_file(sealed_body("before=1\n" + c.line + "\nafter=2\n"));
    ASSERT_TRUE(decoded.ok) << "line \"" << c.line << "\": " << decoded.error;
    EXPECT_EQ(decoded.values.at("before"), 1) << c.line;
    EXPECT_EQ(decoded.values.at("after"), 2) << c.line;
    EXPECT_EQ(decoded.values.size(), c.kept ? 3U : 2U) << c.line;
    EXPECT_EQ(decoded.dropped_lines, c.kept ? 0U : 1U) << c.line;
    EXPECT_EQ(decoded.dropped_notes.size(), c.kept ? 0U : 1U) << c.line;
    if (c.kept) {
      ASSERT_EQ(decoded.values.count(c.key), 1U) << c.line;
      EXPECT_EQ(decoded.values.at(c.key), c.value) << c.line;
    }
  }
}

TEST(PrefsFile, DuplicateKeysKeepTheFirst) {
  const PrefsDecodeResult decoded = decode_prefs_file(sealed_body("a=1\nb=5\na=2\na=3\n"));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.values, (PrefsMap{{"a", 1}, {"b", 5}}));
  EXPECT_EQ(decoded.dropped_lines, 2U);
  ASSERT_FALSE(decoded.dropped_notes.empty());
  EXPECT_NE(decoded.dropped_notes[0].find("line 7"), std::string::npos) << decoded.dropped_notes[0];
}

// A hand-made file can hold more short entries than the store lets grow: the lines past the
// budget are dropped, so that the next write-out cannot outgrow the loader's limit.
TEST(PrefsFile, LinesPastTheSizeBudgetAreDropped) {
  std::string body;
  std::size_t lines = 0;
  // The 16 bytes leave room for the next line and the 100 for the header and checksum line, so the
  // file stays under the size limit and is not refused whole.
  while (body.size() + 16 < kPrefsMaxFileBytes - 100) {
    body += "k" + std::to_string(lines++) + "=0\n";
  }
  const PrefsDecodeResult decoded = decode_prefs_file(sealed_body(body));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_GT(decoded.dropped_lines, 0U);
  // The keys are all different, so no line is lost as a duplicate, and a line is either kept or
  // counted as dropped.
  EXPECT_EQ(decoded.values.size() + decoded.dropped_lines, lines);
  EXPECT_EQ(decoded.dropped_notes.size(), 5U);  // the log gets a sample, not a flood
  // Going from 0 to INT_MIN lengthens a value from 1 to 11 characters. The kept entries must fit
  // even at that width, so the budget cannot go by the bytes they take now.
  PrefsMap worst = decoded.values;
  for (auto& entry : worst) entry.second = INT_MIN;
  EXPECT_LE(encode_prefs_file(worst).size(), kPrefsMaxFileBytes);
}

}  // namespace
}  // namespace kilat
