// Drawing with SDL's software renderer at 1280x720: the busiest frame of the run, and the parts
// it is made of (a full-screen opaque layer, small sprites, mirrored sprites, a turned one).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_world.h"
#include "platform/backend/sdl_graphics.h"
#include "platform/render/render_system.h"
#include "scenes/bench/bench_scenes.h"

namespace kilat {
namespace {

void BM_DrawHeavyFrame(benchmark::State& state) {
  bench::BenchWorld run("kilat-bench-draw");
  run.start(kit::kBenchHeavy, 600);
  auto graphics = SdlGraphics::offscreen(1280, 720);
  for (auto _ : state) {
    run.world().render().draw(*graphics);
    graphics->present();
    state.PauseTiming();
    // The scene moves on between drawings, so the picture is never the same one twice.
    run.world().step(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawHeavyFrame)->Unit(benchmark::kMillisecond);

Image picture(int w, int h, std::uint8_t alpha) {
  Image image(w, h);
  for (Rgba8& p : image.mutable_pixels()) p = {90, 120, 200, alpha};
  return image;
}

enum class Shape { Opaque, Small, Mirrored, Turned };

void BM_DrawImages(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  auto graphics = SdlGraphics::offscreen(1280, 720);
  const bool full = shape == Shape::Opaque;
  const Image image = picture(full ? 320 : 16, full ? 180 : 16, full ? 255 : 200);
  const float size = full ? 1280 : static_cast<float>(state.range(1));
  const Rect source{0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
  const int count = full ? 1 : 100;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const int column = i % 20, row = i / 20;  // a grid of 20 across
      const float x = static_cast<float>(column) * 60, y = static_cast<float>(row) * 60;
      Quad q = quad_of({x, y, size, full ? 720 : size});
      if (shape == Shape::Mirrored) q = {q[1], q[0], q[3], q[2]};
      if (shape == Shape::Turned)
        q = {q[0] + Vec2{8, 0}, q[1] + Vec2{0, 8}, q[2] + Vec2{-8, 0}, q[3]};
      graphics->draw_image(image, source, q, {1, 1, 1, 1});
    }
    graphics->present();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawImages)
    ->Args({static_cast<int>(Shape::Opaque), 0})
    ->Args({static_cast<int>(Shape::Small), 16})
    ->Args({static_cast<int>(Shape::Small), 64})
    ->Args({static_cast<int>(Shape::Mirrored), 64})
    ->Args({static_cast<int>(Shape::Turned), 64})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kilat
