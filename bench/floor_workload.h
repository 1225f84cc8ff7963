#pragma once
// The bench scenes' workload with nothing but bare Box2D and plain structs: the floor that the
// engine's cost is measured against. The hero, the ground chunks and the bears are Box2D bodies;
// bats and souls are structs tested against the hero's box by hand; each soul starts a C++20
// coroutine every frame that waits 49 frames, as the bench scenes' souls do, from a pooled frame.
#include <box2d/box2d.h>

#include <array>
#include <coroutine>
#include <cstddef>
#include <memory>
#include <vector>

namespace kilat::bench {

class FloorWorkload {
 public:
  explicit FloorWorkload(int souls);
  FloorWorkload(const FloorWorkload&) = delete;
  FloorWorkload& operator=(const FloorWorkload&) = delete;
  ~FloorWorkload();

  /// One frame of 1/60 s: physics steps at 50 Hz, then the scripts, then the due coroutines.
  void frame();

  [[nodiscard]] b2Vec2 hero() const { return hero_->GetPosition(); }
  [[nodiscard]] std::size_t waiting() const { return waiting_; }
  [[nodiscard]] int contacts() const { return contacts_; }
  [[nodiscard]] std::size_t bats() const { return bats_.size(); }

  // The coroutine's machinery, public for the promise type.
  struct Wake;
  void wait_frames(int frames, std::coroutine_handle<> handle);

 private:
  struct Chunk {
    b2Body* ground;
    float x;  // left end
    std::size_t serial;
  };
  struct Bear {
    b2Body* body;
    std::size_t chunk;  // the serial of the chunk that carries it
    float shift = 0;    // along x since the last physics step, applied before the next
    bool attacking = false;
  };
  struct Bat {
    float x, y;
    std::size_t chunk;
    float scale_x = 3;
    bool touching = false;
  };
  struct Soul {
    float x, y;
    float home_x, home_y;  // offset from the hero to its anchor
    bool touching = false;
  };

  void add_chunk(float x, bool with_enemies);
  void step_physics();
  void scroll(float dx);
  void run_scripts();
  void resume_due();
  struct Flight;
  Flight fly(Soul& soul);

  b2World world_{{0, -9.81f}};
  b2Body* hero_ = nullptr;
  std::vector<Chunk> chunks_;
  std::vector<Bear> bears_;
  std::vector<Bat> bats_;
  std::vector<Soul> souls_;
  std::size_t next_serial_ = 0;
  double accumulator_ = 0;
  long frame_ = 0;
  int contacts_ = 0;
  std::size_t waiting_ = 0;
  // Coroutines due in each of the next 64 frames.
  std::array<std::vector<std::coroutine_handle<>>, 64> due_;
};

}  // namespace kilat::bench
