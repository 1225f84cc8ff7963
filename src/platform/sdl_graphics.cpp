/*
 * Draws textured and plain quads through an SDL renderer whose target is a window or an in-memory
 * surface. Images go into a texture cache keyed by image id on first use, and are uploaded again
 * when their version changes. present() advances the frame counter that stamps cache entries and
 * periodically drops those long undrawn. The clip rectangle is kept here as well as in SDL,
 * because clear() has to apply it itself.
 */
#include "platform/sdl_graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"

namespace kilat {

namespace {

static_assert(sizeof(Rgba8) == 4, "pixels upload as packed RGBA bytes");

// Textures not drawn for this many presented frames are let go (pictures of old texts, scenes).
constexpr std::uint64_t kEvictAfterFrames = 600;
// The search walks the whole cache, so it runs once in 256 frames; a texture can stay up to 255
// frames after it becomes evictable.
constexpr std::uint64_t kEvictCheckEvery = 256;

Uint8 to_byte(float channel) {
  // Clamping comes first because 1.2 would give 306, which wraps to 50 in a byte. Rounding turns
  // 0.5 into 128.
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(Color c) {
  return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

SDL_BlendMode to_sdl(Blend blend) {
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Two triangles sharing the diagonal from corner 0 to corner 2, so corners must go round the quad
// in order.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

Rect letterboxed_game_area(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Cross-multiplying integers compares with 16:9 without rounding. For 1024x768, 9216 < 12288, so
  // the height becomes 576 and the area starts at y = 96. 1920x1080 is a tie and keeps the full
  // output.
  float gw = w, gh = h;
  // Wider screens see more of the world across; narrower ones get bars above and below.
  if (static_cast<long>(width) * 9 < static_cast<long>(height) * 16)
    gh = std::round(w * 9.0f / 16.0f);
  return {std::floor((w - gw) / 2), std::floor((h - gh) / 2), gw, gh};
}

std::unique_ptr<SdlGraphics> SdlGraphics::open_window(const std::string& title, int width,
                                                      int height) {
  // SDL reads this hint when a renderer is created, so it must be set before that.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_line(std::string("video could not start: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlGraphics> g(new SdlGraphics());
  // Set at once, so that each early return below lets the destructor shut video down along with
  // whatever was already created.
  g->owns_video_ = true;
  if (width < height) std::swap(width, height);  // the game is played in landscape
  g->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_RESIZABLE);
  if (g->window_ == nullptr) {
    log_line(std::string("window could not open: ") + SDL_GetError());
    return nullptr;
  }
  // Flags of 0 leave the choice of driver to SDL; the software renderer is the fallback when that
  // fails.
  g->renderer_ = SDL_CreateRenderer(g->window_, -1, 0);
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
  // Drawing to a surface needs no window, so video is not started here. Sizes of zero or less
  // become one pixel.
  g->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                               SDL_PIXELFORMAT_RGBA32);
  if (g->surface_ != nullptr) g->renderer_ = SDL_CreateSoftwareRenderer(g->surface_);
  if (g->renderer_ == nullptr) {
    log_line(std::string("off-screen image could not be made: ") + SDL_GetError());
    return nullptr;
  }
  return g;
}

SdlGraphics::~SdlGraphics() {
  // Textures go before the renderer, which would free them itself and leave these pointers
  // dangling. The renderer in turn goes before the window or surface it draws to.
  for (auto& entry : textures_) SDL_DestroyTexture(entry.second.texture);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (owns_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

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
  // An empty clip_ means no clipping, as set_clip() stores it.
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

// Returns a texture that the cache owns, or null for an empty image or a failed creation. Callers
// must not destroy it or keep it across frames, since a resize or an eviction frees it.
SDL_Texture* SdlGraphics::texture_for(const Image& image) {
  const int w = image.width(), h = image.height();
  if (w <= 0 || h <= 0) return nullptr;
  CachedTexture& c = textures_[image.id()];
  bool upload = c.version != image.version();
  // An SDL texture cannot change size, so a resized image needs a new one.
  if (c.texture != nullptr && (c.width != w || c.height != h)) {
    SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
  }
  if (c.texture == nullptr) {
    c.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (c.texture == nullptr) {
      log_line(std::string("texture could not be made: ") + SDL_GetError());
      // The lookup above already added an entry; removing it lets the next draw start afresh.
      textures_.erase(image.id());
      return nullptr;
    }
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);  // pixel art stays crisp
    c.width = w;
    c.height = h;
    // A new texture has no content yet, so it is filled even if the stored version happens to
    // match.
    upload = true;
  }
  if (upload) {
    SDL_UpdateTexture(c.texture, nullptr, image.pixels().data(), w * 4);
    c.version = image.version();
  }
  c.last_used = frame_;
  return c.texture;
}

void SdlGraphics::draw_image(const Image& image, Rect source, const Quad& corners, Color tint,
                             Blend blend) {
  SDL_Texture* texture = texture_for(image);
  if (texture == nullptr) return;
  SDL_SetTextureBlendMode(texture, to_sdl(blend));
  const SDL_Color c = to_sdl(tint);
  const float iw = 1.0f / static_cast<float>(image.width());
  const float ih = 1.0f / static_cast<float>(image.height());
  // The source is in image pixels, while SDL wants fractions of the texture: x = 16, w = 16 in a
  // 64-pixel-wide image gives u from 0.25 to 0.5.
  const float u0 = source.x * iw, u1 = (source.x + source.w) * iw;
  const float v0 = source.y * ih, v1 = (source.y + source.h) * ih;
  // Corner i takes uv[i], so corners must be passed in this order, starting at the source's top
  // left, or the picture turns or flips.
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (std::size_t i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, uv[i]};
  SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

void SdlGraphics::fill(const Quad& corners, Color color, Blend blend) {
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
  // Edges are rounded rather than the width, so neighbouring clips meet without a gap: x = 0.4, w
  // = 10.2 ends at 11, where a clip starting at 10.6 begins.
  const float x0 = std::round(clip.x), y0 = std::round(clip.y);
  clip_ = {x0, y0, std::round(clip.x + clip.w) - x0, std::round(clip.y + clip.h) - y0};
  const SDL_Rect r{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                   static_cast<int>(clip_.h)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlGraphics::present() {
  // An off-screen image has nothing to show, but its frames still count, or its cache would never
  // be trimmed.
  if (window_ != nullptr) SDL_RenderPresent(renderer_);
  ++frame_;
  if (frame_ % kEvictCheckEvery == 0) evict_unused();
}

void SdlGraphics::evict_unused() {
  std::erase_if(textures_, [this](auto& entry) {
    // The age is added on the left because subtracting it from frame_ would wrap during the first
    // 600 frames.
    if (entry.second.last_used + kEvictAfterFrames >= frame_) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

// Copies the whole output, ignoring the game area. For a window, call it before present(), after
// which SDL leaves the back buffer undefined. A failed read is logged and still returns an image
// of the full size.
Image SdlGraphics::read_pixels() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Image out(w, h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.mutable_pixels().data(),
                           w * 4) != 0)
    log_line(std::string("pixels could not be read: ") + SDL_GetError());
  return out;
}

}  // namespace kilat
