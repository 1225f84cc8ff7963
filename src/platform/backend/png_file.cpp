#include "platform/backend/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/os/log.h"
#include "platform/os/output_file.h"
#include "platform/store/prefs_file.h"

namespace kilat {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The signature and the header chunk: 8 bytes, then 4 of length, 4 of type, 13 of data, 4 of CRC.
constexpr std::size_t kAfterHeader = 33;
// The keyword, a NUL, and the text.
constexpr std::string_view kOurText{"Software\0Kilat", 14};

void put_be32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// The text chunk that marks our files: length, type, data and the CRC of type and data.
std::string our_chunk() {
  std::string typed = "tEXt" + std::string(kOurText);
  std::string chunk;
  put_be32(chunk, static_cast<std::uint32_t>(kOurText.size()));
  chunk += typed;
  put_be32(chunk, crc32(typed));
  return chunk;
}

// SDL_image writes through an SDL_RWops: this one appends to a string, so that the file is
// written (and every write checked) in one piece afterwards.
Sint64 memory_size(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 memory_seek(SDL_RWops*, Sint64, int) {
  return -1;
}
size_t memory_read(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
size_t memory_write(SDL_RWops* rw, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  return count;
}
int memory_close(SDL_RWops*) {
  return 0;
}

}  // namespace

bool write_png(const Image& image, const std::string& path, std::string* why) {
  auto fail = [&](const std::string& reason) {
    log_line("screenshot could not be written to " + path + ": " + reason);
    if (why != nullptr) *why = reason;
    return false;
  };
  if (image.width() <= 0 || image.height() <= 0) return fail("the image is empty");
  // The surface borrows the pixels; IMG_SavePNG only reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(image.pixels().data()), image.width(), image.height(), 32,
      image.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return fail(SDL_GetError());
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) {
    SDL_FreeSurface(surface);
    return fail(SDL_GetError());
  }
  rw->size = memory_size;
  rw->seek = memory_seek;
  rw->read = memory_read;
  rw->write = memory_write;
  rw->close = memory_close;
  rw->hidden.unknown.data1 = &bytes;
  const bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0;
  SDL_FreeRW(rw);
  SDL_FreeSurface(surface);
  if (!encoded) return fail(IMG_GetError());
  if (bytes.size() < kAfterHeader || !std::string_view(bytes).starts_with(kSignature))
    return fail("the encoder gave no PNG file");
  bytes.insert(kAfterHeader, our_chunk());
  std::string reason;
  if (!write_whole_file(path, bytes, reason)) return fail(reason);
  return true;
}

bool is_png_of_ours(std::string_view head) {
  static const std::string chunk = our_chunk();
  return head.starts_with(kSignature) && head.size() >= kAfterHeader + chunk.size() &&
         head.substr(kAfterHeader, chunk.size()) == chunk;
}

std::optional<Image> read_png(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    log_line("cannot read " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    log_line("cannot read " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  std::vector<Rgba8>& pixels = image.mutable_pixels();
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace kilat
