#include "assets/sounds.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "assets/sound_recipes.h"

namespace sfx {

namespace {

// A build without threads (the browser page) makes each sound when it is first needed.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHelperThreads = false;
#else
constexpr bool kHelperThreads = true;
#endif

kilat::ClipPtr pending(std::string name, sounds::Samples (*recipe)()) {
  return kilat::make_lazy_clip(std::move(name), recipe);
}

// A score is only written down here. Where helpers render in the background, its length is
// known at once, so a scene can start its music before the helpers are done with it; without
// them, playing it makes it.
kilat::ClipPtr pending(std::string name, sounds::Score (*recipe)()) {
  sounds::Score score = recipe();
  std::optional<std::size_t> frames;
  if (kHelperThreads) frames = sounds::frames(score);
  return kilat::make_lazy_clip(
      std::move(name), [score = std::move(score)] { return sounds::arrange(score); }, frames);
}

}  // namespace

}  // namespace sfx

#define KILAT_HAND_OUT(space, function, clip_name, kind, shortest, longest)       \
  kilat::ClipPtr space::function() {                                              \
    static const kilat::ClipPtr clip = sfx::pending(clip_name, recipe::function); \
    return clip;                                                                  \
  }
KILAT_SOUNDS(KILAT_HAND_OUT)
#undef KILAT_HAND_OUT

namespace sfx {

namespace {

#define KILAT_LIST_ROW(space, function, clip_name, kind, shortest, longest) \
  Listed{clip_name, space::function, Kind::kind, shortest, longest},
constexpr Listed kEverything[] = {KILAT_SOUNDS(KILAT_LIST_ROW)};
#undef KILAT_LIST_ROW

unsigned helper_count() {
  if (!kHelperThreads) return 0;
  return std::min(3u, std::max(std::thread::hardware_concurrency(), 1u) - 1);
}

}  // namespace

std::span<const Listed> every_sound() {
  return kEverything;
}

void build_all() {
  // Each clip makes itself once, whichever thread asks first, so they may render side by side.
  std::atomic<std::size_t> next{0};
  auto work = [&next] {
    for (std::size_t i = next++; i < std::size(kEverything); i = next++)
      kEverything[i].clip()->prepare();
  };
  std::vector<kilat::JoiningThread> threads;
  for (unsigned i = 0; i < helper_count(); ++i)
    threads.emplace_back([&work](const kilat::JoiningThread::StopFlag&) { work(); });
  work();
}

BackgroundRendering BackgroundRendering::start(Heard heard) {
  BackgroundRendering rendering;
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  const unsigned helpers = kHelperThreads ? std::max(helper_count(), 1u) : 0;
  const bool music = heard == Heard::Yes;
  for (unsigned i = 0; i < helpers; ++i)
    rendering.helpers_.emplace_back([next, music](const kilat::JoiningThread::StopFlag& stop) {
      for (std::size_t k = (*next)++; k < std::size(kEverything) && !stop; k = (*next)++)
        if (music || kEverything[k].kind != Kind::Music) kEverything[k].clip()->prepare();
    });
  return rendering;
}

}  // namespace sfx
