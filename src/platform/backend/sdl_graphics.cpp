/*
 * Draws textured and coloured quads through an SDL2 renderer bound to a window or to a memory
 * surface. Each picture draw tries copy_rectangle first and falls back to textured triangles; both
 * get their texture from texture_for, which uploads pixels when the picture's version changes and
 * stamps the entry with the current frame. The frame counter advances in present, which also ages
 * the cache, so a caller that never presents never frees textures before destruction. The clip is
 * kept both in SDL and in clip_, because clear needs to know it.
 */
#include "platform/backend/sdl_graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/os/log.h"
#include "platform/render/screen_fit.h"

namespace kilat {

namespace {

// read_pixels lets SDL write straight into Rgba8 storage with rows of w * 4 bytes, so padding
// would misplace the pixels.
static_assert(sizeof(Rgba8) == 4, "pixels upload as packed RGBA bytes");

// Textures not drawn for this many presented frames are let go (pictures of old texts, scenes).
constexpr std::uint64_t kEvictAfterFrames = 600;
// A texture last drawn at frame 100 is kept at the check on frame 512 and dropped at the one on
// frame 768, the first multiple of 256 past 700.
constexpr std::uint64_t kEvictCheckEvery = 256;

// Clamping comes first, so 1.5 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to
// 128.
Uint8 to_byte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(Color c) {
  return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

SDL_BlendMode to_sdl(Blend blend) {
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Two triangles sharing the diagonal from corner 0 to corner 2; the corners must run round the
// quad, not zigzag.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

std::unique_ptr<SdlGraphics> SdlGraphics::open_window(const std::string& title, int width,
                                                      int height) {
  // Hints are read when SDL creates the things they govern, so they are set before the window and
  // renderer exist.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_line(std::string("video could not start: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlGraphics> g(new SdlGraphics());
  // Set as soon as the subsystem is up: on the failure returns below, the destructor then shuts
  // video down and frees whatever was already made.
  g->owns_video_ = true;
  if (width < height) std::swap(width, height);  // the game is played in landscape
#ifdef __EMSCRIPTEN__
  // In a page the canvas follows the browser window, in device pixels so that it stays crisp.
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE;
#endif
  g->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, kFlags);
  if (g->window_ == nullptr) {
    log_line(std::string("window could not open: ") + SDL_GetError());
    return nullptr;
  }
  g->renderer_ = SDL_CreateRenderer(g->window_, -1, 0);
  // With no flags SDL may pick any driver; software is asked for by name only if that fails.
  if (g->renderer_ == nullptr)
    g->renderer_ = SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_SOFTWARE);
  if (g->renderer_ == nullptr) {
    log_line(std::string("renderer could not start: ") + SDL_GetError());
    return nullptr;
  }
  return g;
}

std::unique_ptr<SdlGraphics> SdlGraphics::offscreen(int width, int height) {
  std::unique_ptr<SdlGraphics> g(new SdlGraphics());
  // Sizes below 1 are raised to 1. If the surface fails, renderer_ stays null, so the one test
  // below catches both failures.
  g->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
  if (g->surface_ != nullptr) g->renderer_ = SDL_CreateSoftwareRenderer(g->surface_);
  if (g->renderer_ == nullptr) {
    log_line(std::string("off-screen image could not be made: ") + SDL_GetError());
    return nullptr;
  }
  return g;
}

// The order matters: SDL frees a renderer's textures along with it, so the cached ones must go
// first, and the renderer must go before the window or surface it draws on.
SdlGraphics::~SdlGraphics() {
  for (auto& entry : textures_) SDL_DestroyTexture(entry.second.texture);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (owns_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asked of the renderer rather than the window, whose size may be in other units on high-density
// displays.
int SdlGraphics::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlGraphics::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

Rect SdlGraphics::game_area() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return letterboxed_game_area(w, h);
}

void SdlGraphics::clear(Color color) {
  const SDL_Color c = to_sdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // A zero size is how set_clip records that no clip is set.
  if (clip_.w <= 0 || clip_.h <= 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  // RenderClear ignores the clip rectangle; a replacing fill keeps to it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect r{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                   static_cast<int>(clip_.h)};
  SDL_RenderFillRect(renderer_, &r);
}

// Finds or makes the texture for one mirroring and enlargement of a picture. The pointer stays
// good while other entries are added, since unordered_map does not move its elements, but not past
// the entry's eviction.
SdlGraphics::CachedTexture* SdlGraphics::texture_for(const Image& image, unsigned mirror,
                                                     int scale_x, int scale_y) {
  const int iw = image.width(), ih = image.height();
  if (iw <= 0 || ih <= 0) return nullptr;
  const int w = iw * scale_x, h = ih * scale_y;
  // Packs four values as mixed-radix digits, distinct while mirror is below 4 and scales are 1 to
  // 4. Id 5, mirror 1, scales 2 and 3: 5*4+1 = 21, 21*4+1 = 85, 85*4+2 = 342.
  const std::uint64_t key =
      ((image.id() * kMirrors + mirror) * kMaxScale + static_cast<std::uint64_t>(scale_x - 1)) *
          kMaxScale +
      static_cast<std::uint64_t>(scale_y - 1);
  CachedTexture& c = textures_[key];
  bool upload = c.version != image.version();
  // A new version of a picture may have another size, and an SDL texture cannot be resized.
  if (c.texture != nullptr && (c.width != w || c.height != h)) {
    SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
  }
  if (c.texture == nullptr) {
    c.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (c.texture == nullptr) {
      log_line(std::string("texture could not be made: ") + SDL_GetError());
      // Removes the empty entry made by the lookup above, so evict_unused never meets a null
      // texture; c dangles from here on.
      textures_.erase(key);
      return nullptr;
    }
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);  // pixel art stays crisp
    c.width = w;
    c.height = h;
    // A new texture has no defined content, so it is filled even if the version happens to match.
    upload = true;
  }
  if (upload) {
    // SDL's software blitters are fastest between surfaces of its native ARGB order.
    const std::vector<Rgba8>& pixels = image.pixels();
    upload_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Judged over the whole picture: one translucent pixel anywhere in a sheet makes all its
    // sprites blend.
    c.opaque = true;
    std::size_t out = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Dividing by the scale repeats each texel. For a picture 8 wide at scale 2, mirrored, x =
        // 0 and 1 read column 7, and x = 15 reads column 0.
        const int sx = (mirror & 1u) != 0 ? iw - 1 - x / scale_x : x / scale_x;
        const int sy = (mirror & 2u) != 0 ? ih - 1 - y / scale_y : y / scale_y;
        const Rgba8 p = pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(iw) +
                               static_cast<std::size_t>(sx)];
        c.opaque = c.opaque && p.a == 255;
        upload_[out++] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) |
                         (std::uint32_t{p.g} << 8) | p.b;
      }
    SDL_UpdateTexture(c.texture, nullptr, upload_.data(), w * 4);
    c.version = image.version();
  }
  c.last_used = frame_;
  return &c;
}

// An upright quad showing whole texels, drawn as a copy of one rectangle onto another; false
// when the quad is turned or the source is not whole texels.
bool SdlGraphics::copy_rectangle(const Image& image, Rect source, const Quad& corners, Color tint,
                                 Blend blend) {
  // Exact comparison is meant: any slant, however small, leaves the quad to the triangles.
  const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                       corners[0].x == corners[3].x && corners[1].x == corners[2].x;
  const bool whole = source.x == std::floor(source.x) && source.y == std::floor(source.y) &&
                     source.w == std::floor(source.w) && source.h == std::floor(source.h);
  if (!upright || !whole || source.w <= 0 || source.h <= 0) return false;
  const unsigned mirror =
      (corners[1].x < corners[0].x ? 1u : 0u) | (corners[3].y < corners[0].y ? 2u : 0u);
  // The pixels whose centres lie inside the quad, as the triangle path would cover them.
  auto edge = [](float v) { return std::floor(v + 0.5f); };
  const float x0 = edge(std::min(corners[0].x, corners[1].x));
  const float x1 = edge(std::max(corners[0].x, corners[1].x));
  const float y0 = edge(std::min(corners[0].y, corners[3].y));
  const float y1 = edge(std::max(corners[0].y, corners[3].y));
  // No pixel centre is covered, so nothing is left to draw; true keeps draw_image from trying the
  // triangles.
  if (x1 <= x0 || y1 <= y0) return true;
  // Whole enlargements (the cameras show 4 pixels per art pixel) are made once, in the texture:
  // SDL's software renderer copies unscaled pictures several times faster than it scales them.
  auto whole_scale = [](float to, float from) {
    // 64 pixels for 16 texels give 4. 40 pixels give 2.5 and 80 give 5, so both return 1 and SDL
    // scales during the copy.
    const float k = to / from;
    return k == std::floor(k) && k >= 1 && k <= static_cast<float>(kMaxScale) ? static_cast<int>(k)
                                                                              : 1;
  };
  const int kx = whole_scale(x1 - x0, source.w), ky = whole_scale(y1 - y0, source.h);
  CachedTexture* c = texture_for(image, mirror, kx, ky);
  if (c == nullptr) return true;
  const int iw = image.width(), ih = image.height();
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
               static_cast<int>(source.h)};
  // The texture is already flipped, so the source is found from the other side: x 4, width 8 in a
  // picture 32 wide starts at 32 - 4 - 8 = 20. This is in texels and must precede the enlargement
  // below.
  if ((mirror & 1u) != 0) src.x = iw - src.x - src.w;
  if ((mirror & 2u) != 0) src.y = ih - src.y - src.h;
  src = {src.x * kx, src.y * ky, src.w * kx, src.h * ky};
  const SDL_Color k = to_sdl(tint);
  SDL_SetTextureColorMod(c->texture, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(c->texture, k.a);
  // Blending a fully opaque source gives the source itself, so the cheaper replacing copy looks
  // the same.
  const bool replace = blend == Blend::Alpha && c->opaque && k.a == 255;
  SDL_SetTextureBlendMode(c->texture, replace ? SDL_BLENDMODE_NONE : to_sdl(blend));
  const SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                     static_cast<int>(y1 - y0)};
  SDL_RenderCopy(renderer_, c->texture, &src, &dst);
  return true;
}

void SdlGraphics::draw_image(const Image& image, Rect source, const Quad& corners, Color tint,
                             Blend blend) {
  if (copy_rectangle(image, source, corners, tint, blend)) return;
  CachedTexture* c = texture_for(image);
  if (c == nullptr) return;
  SDL_Texture* texture = c->texture;
  // copy_rectangle leaves its tint on this same cached texture, so it is reset; here the tint
  // travels in the vertices.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, to_sdl(blend));
  const SDL_Color k = to_sdl(tint);
  const float iw = 1.0f / static_cast<float>(image.width());
  const float ih = 1.0f / static_cast<float>(image.height());
  const float u0 = source.x * iw, u1 = (source.x + source.w) * iw;
  const float v0 = source.y * ih, v1 = (source.y + source.h) * ih;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (std::size_t i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, k, uv[i]};
  SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

void SdlGraphics::fill(const Quad& corners, Color color, Blend blend) {
  // Without a texture SDL takes the blend mode from the renderer, where clear may have left the
  // replacing one.
  SDL_SetRenderDrawBlendMode(renderer_, to_sdl(blend));
  const SDL_Color c = to_sdl(color);
  SDL_Vertex v[4];
  for (std::size_t i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

void SdlGraphics::set_clip(Rect clip) {
  if (clip.w <= 0 || clip.h <= 0) {
    clip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const float x0 = std::round(clip.x), y0 = std::round(clip.y);
  // The edges are rounded, not the size, so clips that share an edge meet without gap or overlap:
  // x 10.4 with width 20.4 runs from 10 to 31, a width of 21.
  clip_ = {x0, y0, std::round(clip.x + clip.w) - x0, std::round(clip.y + clip.h) - y0};
  const SDL_Rect r{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                   static_cast<int>(clip_.h)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlGraphics::present() {
  if (window_ != nullptr) SDL_RenderPresent(renderer_);
  // Counted off screen too, so the cache ages the same way without a window.
  ++frame_;
  if (frame_ % kEvictCheckEvery == 0) evict_unused();
}

void SdlGraphics::evict_unused() {
  std::erase_if(textures_, [this](auto& entry) {
    if (entry.second.last_used + kEvictAfterFrames >= frame_) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

// For a window, call it before present, after which SDL no longer defines the back buffer's
// content.
Image SdlGraphics::read_pixels() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Image out(w, h);
  // RGBA32 names the byte order in memory, r first, on machines of either endianness.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.mutable_pixels().data(),
                           w * 4) != 0)
    log_line(std::string("pixels could not be read: ") + SDL_GetError());
  return out;
}

}  // namespace kilat
