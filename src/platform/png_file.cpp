/*
 * Saves and loads images through SDL surfaces and SDL2_image. Both ways report a failure by a log
 * line and the return value, and free the surfaces they made before returning.
 */
#include "platform/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstring>

#include "platform/log.h"

namespace kilat {

bool write_png(const Image& image, const std::string& path) {
  if (image.width() <= 0 || image.height() <= 0) {
    log_line("screenshot of an empty image not written to " + path);
    return false;
  }
  // The surface borrows the pixels; IMG_SavePNG only reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(image.pixels().data()), image.width(), image.height(), 32,
      image.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    log_line("screenshot could not be written to " + path + ": " + SDL_GetError());
    return false;
  }
  // The save returns 0 on success. The surface is freed before the result is tested, so both
  // outcomes release it.
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) log_line("screenshot could not be written to " + path + ": " + IMG_GetError());
  return ok;
}

std::optional<Image> read_png(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    log_line("cannot read " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  // Whatever format the file had, the pixels become four bytes: R, G, B, A. The result is a
  // surface of its own, so the loaded one can go at once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    log_line("cannot read " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  std::vector<Rgba8>& pixels = image.mutable_pixels();
  // Copied row by row, since pitch may exceed w * 4 when SDL pads its rows.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace kilat
