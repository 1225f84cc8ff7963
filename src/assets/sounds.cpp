#include "assets/sounds.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <thread>

#include <vector>
#include "platform/os/joining_thread.h"

namespace sfx {

namespace {

using Make = kilat::ClipPtr (*)();
// The longest first, so that the helper threads finish together.
constexpr Make kEverything[] = {
    music::run_loop, music::menu_loop, music::game_over, jump,
    air_kick,        kick_voice,       hero_hit,         hero_death,
    soul_pickup,     shuriken_throw,   sword_slash,      sword_charge_loop,
    sword_charged,   blast_release,    blast_voice,      jutsu_start,
    jutsu_burn_loop, thunder,          sign_move,        sign_end,
    sign_success,    sign_wrong,       jutsu_voice,      bear_attack,
    bear_death,      bat_fly,          bat_death,        enemy_hurt,
    boss_fly_loop,   boss_hurt,        boss_shot,        electric_ball,
    explosion_loop,  explosion,        potion,           bubble,
    revive,          blood_splat,      button_click,     start_game,
    menu_close,      purchase,         claim_reward,     denied};

// A build without threads (the browser page) makes each sound when it is first asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHelperThreads = false;
#else
constexpr bool kHelperThreads = true;
#endif

unsigned helper_count() {
  if (!kHelperThreads) return 0;
  return std::min(3u, std::max(std::thread::hardware_concurrency(), 1u) - 1);
}

}  // namespace

void build_all() {
  // Each recipe is a pure function behind a thread-safe static, so they may render side by side.
  std::atomic<std::size_t> next{0};
  auto work = [&next] {
    for (std::size_t i = next++; i < std::size(kEverything); i = next++) (void)kEverything[i]();
  };
  std::vector<kilat::JoiningThread> threads;
  for (unsigned i = 0; i < helper_count(); ++i)
    threads.emplace_back([&work](const kilat::JoiningThread::StopFlag&) { work(); });
  work();
}

BackgroundRendering BackgroundRendering::start() {
  BackgroundRendering rendering;
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  const unsigned helpers = kHelperThreads ? std::max(helper_count(), 1u) : 0;
  for (unsigned i = 0; i < helpers; ++i)
    rendering.helpers_.emplace_back([next](const kilat::JoiningThread::StopFlag& stop) {
      for (std::size_t k = (*next)++; k < std::size(kEverything) && !stop; k = (*next)++)
        (void)kEverything[k]();
    });
  return rendering;
}

}  // namespace sfx
