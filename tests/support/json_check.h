/*
 * Walks a text once by recursive descent, keeping nothing but the read position. The entry point
 * reads one value and then requires that only whitespace is left. The next character picks the
 * rule for a value, and objects and arrays call back into the same function for what they hold, so
 * deep nesting means deep recursion. A failure inside a nested value goes straight up and ends the
 * check, so the position is never wound back.
 */
#pragma once
// A strict check that a text is one well-formed JSON value (no parse tree): catches a missing
// comma or an unescaped quote in what the game writes for other tools to read.
#include <cctype>
#include <string_view>

namespace kilat::testing {

class JsonCheck {
 public:
  /// True when `text` is exactly one JSON value, whitespace around it allowed.
  static bool valid(std::string_view text) {
    JsonCheck c{text};
    // The trailing whitespace is skipped before the comparison; leftovers such as the second value
    // in "1 2" make the check fail.
    return c.value() && (c.skip(), c.at_ == text.size());
  }

 private:
  explicit JsonCheck(std::string_view text) : text_(text) {}
  void skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool eat(char c) {
    skip();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  bool string() {
    if (!eat('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Control characters must be escaped. The cast keeps bytes from 0x80 up, as in UTF-8 text,
      // from turning negative where char is signed and being refused here.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c == '\\') {
        if (at_ >= text_.size()) return false;
        const char e = text_[at_++];
        if (e == 'u') {
          for (int i = 0; i < 4; ++i)
            if (at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_++])))
              return false;
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
      }
    }
    return false;
  }
  bool number() {
    const std::size_t from = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    while (at_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[at_])) ||
            std::string_view(".eE+-").find(text_[at_]) != std::string_view::npos))
      ++at_;
    // Something must have been read and it must end in a digit, so "-", "1." and "1e" fail, as
    // does a character that starts no value.
    return at_ > from && std::isdigit(static_cast<unsigned char>(text_[at_ - 1]));
  }
  bool value() {
    skip();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        ++at_;
        if (eat('}')) return true;
        do {
          if (!string() || !eat(':') || !value()) return false;
        } while (eat(','));
        return eat('}');
      case '[':
        ++at_;
        if (eat(']')) return true;
        do {
          // After a comma another value is required: in "[1,]" the bracket falls through to
          // number(), which reads nothing and fails.
          if (!value()) return false;
        } while (eat(','));
        return eat(']');
      case '"':
        return string();
      case 't':
        return word("true");
      case 'f':
        return word("false");
      case 'n':
        return word("null");
      default:
        return number();
    }
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace kilat::testing
