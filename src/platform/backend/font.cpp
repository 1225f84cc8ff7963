/*
 * Turns UTF-8 text into images. render_text takes an open face from one process-wide cache, lets
 * SDL_ttf draw into a surface, copies that into an Image and frees the surface. The cache owns the
 * faces and keeps them open between calls, so settings made on a face last until changed. Nothing
 * here takes a lock, so calls have to come from one thread.
 */
#include "platform/backend/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/os/log.h"

namespace kilat {
namespace {

// The open faces, one per style, size and outline. A resized window adds sizes; past a bound the
// whole set is closed and reopened on demand, so the cache cannot grow without limit.
class FontLibrary {
 public:
  FontLibrary() {
    ready_ = TTF_Init() == 0;
    if (!ready_) log_line(std::string("text: TTF_Init failed: ") + TTF_GetError());
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() {
    close_all();
    if (ready_) TTF_Quit();
  }

  // The pointer belongs to the library and is good only until the next call, which may close the
  // whole set. A failed start was logged by the constructor, so nullptr comes back here without
  // another line.
  TTF_Font* face(FontStyle style, int pixel_size, int outline) {
    if (!ready_) return nullptr;
    const Key key{style, pixel_size, outline};
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    // With 48 faces open, a 49th key closes all 48 and leaves the map holding just the new one.
    if (faces_.size() >= kMaxFaces) close_all();
    const std::string path(font_path(style));
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_size);
    if (font == nullptr) {
      if (!reported_missing_) log_line("text: cannot open font " + path + ": " + TTF_GetError());
      // One flag serves both styles: after the first failure later ones are silent. Failures are
      // not cached, so the next call tries the file again.
      reported_missing_ = true;
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is stored in the font itself, which is why it is part of the key.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    faces_.emplace(key, font);
    return font;
  }

 private:
  using Key = std::tuple<FontStyle, int, int>;
  static constexpr std::size_t kMaxFaces = 48;
  void close_all() {
    for (auto& [key, font] : faces_) TTF_CloseFont(font);
    faces_.clear();
  }
  bool ready_ = false;
  bool reported_missing_ = false;
  std::map<Key, TTF_Font*> faces_;
};

FontLibrary& library() {
  static FontLibrary instance;
  return instance;
}

int wrapped_align(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// Copies an SDL surface into an Image, whatever the surface's pixel format.
ImagePtr to_image(SDL_Surface* surface) {
  // RGBA32 puts the bytes in the order R, G, B, A on any machine. The source surface stays the
  // caller's to free.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return nullptr;
  auto image = std::make_shared<Image>(rgba->w, rgba->h);
  auto& pixels = image->mutable_pixels();
  const auto row_bytes = static_cast<std::size_t>(rgba->w) * sizeof(Rgba8);
  SDL_LockSurface(rgba.get());
  // Rows are copied singly because a surface may pad them: at width 3 a row has 12 bytes of
  // pixels, but the pitch may be 16, so row 2 starts at byte 32 and lands at pixel 6.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                row_bytes);
  SDL_UnlockSurface(rgba.get());
  return image;
}

}  // namespace

std::string_view font_path(FontStyle style) {
  return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

ImagePtr render_text(std::string_view text, int pixel_size, FontStyle style, TextAlign align,
                     int outline) {
  if (text.empty() || pixel_size < 1) return nullptr;
  TTF_Font* font = library().face(style, pixel_size, outline);
  if (font == nullptr) return nullptr;
  // A string_view need not end in a NUL, which SDL_ttf needs.
  const std::string line(text);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (line.find('\n') != std::string::npos) {
    // Alignment stays on the shared face, so it is set before each wrapped render. The wrap length
    // 0 below breaks lines at newlines only.
    TTF_SetFontWrappedAlign(font, wrapped_align(align));
    surface = TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), white, 0);
  } else {
    surface = TTF_RenderUTF8_Blended(font, line.c_str(), white);
  }
  if (surface == nullptr) return nullptr;
  ImagePtr image = to_image(surface);
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace kilat
