#pragma once
// Text from outside (an input file, a scene name, a path) on its way to a terminal or a log:
// a control byte there could move the cursor, recolour or clear the screen, or forge a line.
#include <string>
#include <string_view>

namespace kilat {

/// `text` with every control byte (below 0x20, and 0x7f) written as \xNN; other bytes, UTF-8
/// included, stay as they are.
[[nodiscard]] std::string printable(std::string_view text);
/// True when printable() would give `text` back as it is.
[[nodiscard]] bool is_printable(std::string_view text);

}  // namespace kilat
