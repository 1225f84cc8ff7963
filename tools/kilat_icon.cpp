// Writes the game's icon into a hicolor icon theme folder: kilat_icon OUTDIR SIZE... makes
// OUTDIR/hicolor/NxN/apps/kilat.png for each size and scalable/apps/kilat.svg.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "assets/art_icon.h"
#include "platform/backend/png_file.h"

// Checks the argument count, writes one PNG per requested size in argument order, then the SVG. It
// returns 2 for bad arguments and 1 when writing an image fails.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kilat_icon OUTDIR SIZE...\n";
    return 2;
  }
  const std::filesystem::path theme = std::filesystem::path(argv[1]) / "hicolor";
  for (int i = 2; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character that doesn't fit, so "64x" gives 64 with end short
    // of the text's end and is refused. Sizes written before a bad one stay on disk.
    if (ec != std::errc{} || end != text.data() + text.size() || size < 1 || size > 4096) {
      std::cerr << "kilat_icon: not a size: " << text << "\n";
      return 2;
    }
    const std::filesystem::path folder =
        theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    if (!kilat::write_png(art::game_icon_at(size), (folder / "kilat.png").string())) return 1;
  }
  const std::filesystem::path scalable = theme / "scalable" / "apps";
  std::filesystem::create_directories(scalable);
  std::ofstream svg(scalable / "kilat.svg");
  svg << art::game_icon_svg();
  // A failed open also ends here as 1, since the stream keeps its error state.
  return svg.good() ? 0 : 1;
}
