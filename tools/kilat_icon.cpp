// Writes the game's icon into a hicolor icon theme folder: kilat_icon OUTDIR makes
// OUTDIR/hicolor/NxN/apps/kilat.png for the desktop's sizes and scalable/apps/kilat.svg.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "assets/art_icon.h"
#include "platform/png_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kilat_icon OUTDIR\n";
    return 2;
  }
  const std::filesystem::path theme = std::filesystem::path(argv[1]) / "hicolor";
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = theme / name / "apps";
    std::filesystem::create_directories(folder);
    if (!kilat::write_png(art::game_icon_at(size), (folder / "kilat.png").string())) return 1;
  }
  const std::filesystem::path scalable = theme / "scalable" / "apps";
  std::filesystem::create_directories(scalable);
  std::ofstream svg(scalable / "kilat.svg");
  svg << art::game_icon_svg();
  return svg.good() ? 0 : 1;
}
