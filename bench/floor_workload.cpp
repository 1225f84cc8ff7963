/*
 * Plays a side-scrolling level on a fixed clock: each call of frame() steps Box2D when due, lets
 * bears, bats and souls react to the hero, moves the level left and ends the coroutines whose wait
 * is over. Scrolling and walking only change stored numbers, which the next physics step hands to
 * the bodies. A serial ties bears and bats to their chunk, so they go when it goes. Waiting
 * coroutines sit in a ring of lists indexed by frame number, and their memory comes from one free
 * list shared by the process.
 */
#include "floor_workload.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace kilat::bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kStep = 1.0f / 50;
constexpr float kChunkLength = 25;
constexpr float kSpeed = 3;
constexpr float kRecycleX = -20;  // a chunk whose right end passes this is replaced
constexpr float kHeroHalfW = 0.35f, kHeroHalfH = 0.65f;  // the area bats and souls meet
constexpr float kBatRadius = 0.3f, kSoulRadius = 0.2f;
constexpr int kFramesWaited = 49;

// Measures from the circle's centre to the nearest point of the box. A bat 0.6 to the side at the
// hero's height leaves dx 0.25, and 0.0625 < 0.09 meets; at 0.7 it is 0.1225 and misses.
bool circle_meets_box(float cx, float cy, float r, b2Vec2 centre) {
  const float dx = std::max(std::abs(cx - centre.x) - kHeroHalfW, 0.0f);
  const float dy = std::max(std::abs(cy - centre.y) - kHeroHalfH, 0.0f);
  return dx * dx + dy * dy < r * r;
}

// Coroutine frames are all one size: a free list keeps malloc out of the frame.
struct FramePool {
  std::vector<void*> free;
  ~FramePool() {
    for (void* p : free) ::operator delete(p);
  }
};
FramePool& pool() {
  static FramePool p;
  return p;
}

}  // namespace

struct FloorWorkload::Flight {
  struct promise_type {
    Flight get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    // Not suspending at the end frees the frame as the coroutine finishes, so a handle is dead
    // once its resume() returns.
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {}
    static void* operator new(std::size_t size) {
      auto& free = pool().free;
      // A reused block is handed out without looking at size, which holds only while fly() is the
      // one coroutine returning a Flight.
      if (free.empty()) return ::operator new(size);
      void* p = free.back();
      free.pop_back();
      return p;
    }
    static void operator delete(void* p) { pool().free.push_back(p); }
  };
};

struct FloorWorkload::Wake {
  FloorWorkload& floor;
  int frames;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { floor.wait_frames(frames, h); }
  void await_resume() const noexcept {}
};

FloorWorkload::FloorWorkload(int souls) {
  // Fifty batches, not 49: run_scripts() starts a new one before resume_due() ends the oldest. 100
  // souls peak at 5,000 frames.
  pool().free.reserve(static_cast<std::size_t>(souls) * (kFramesWaited + 1));
  // Left ends run from -20 to 105. The bare first chunk leaves 5 x 22 = 110 bats until it is
  // replaced after about 500 frames, then 132.
  for (int i = 0; i < 6; ++i) add_chunk(-20 + kChunkLength * static_cast<float>(i), i > 0);
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.fixedRotation = true;
  def.position = {0, 0.65f};
  hero_ = world_.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(0.3f, 0.6f);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = 1;
  fixture.friction = 1;
  hero_->CreateFixture(&fixture);
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> spread(-2, 2);
  const b2Vec2 hero = hero_->GetPosition();
  for (int i = 0; i < souls; ++i) {
    const float x = 8 + spread(random);
    const float y = 4 + spread(random);
    souls_.push_back({x, y, x - hero.x, y - hero.y});
  }
}

FloorWorkload::~FloorWorkload() {
  for (auto& list : due_)
    for (std::coroutine_handle<> h : list) h.destroy();
}

void FloorWorkload::add_chunk(float x, bool with_enemies) {
  b2BodyDef def;
  def.position = {x, 0};
  b2Body* ground = world_.CreateBody(&def);
  // Three flat pieces and a low hill, the peer's chunk.
  const float pieces[][2] = {{0, 8}, {8, 16}, {16, 25}};
  for (const auto& p : pieces) {
    b2PolygonShape box;
    box.SetAsBox((p[1] - p[0]) / 2, 0.5f, {(p[0] + p[1]) / 2, -0.5f}, 0);
    ground->CreateFixture(&box, 0)->SetFriction(1);
  }
  const b2Vec2 hill[] = {{3, 0}, {6, 0.5f}, {8, 0.5f}, {11, 0}};
  b2PolygonShape slope;
  slope.Set(hill, 4);
  ground->CreateFixture(&slope, 0)->SetFriction(1);
  const std::size_t serial = next_serial_++;
  chunks_.push_back({ground, x, serial});
  if (!with_enemies) return;
  for (float bx : {14.0f, 20.0f}) {
    b2BodyDef bear;
    bear.type = b2_dynamicBody;
    bear.fixedRotation = true;
    bear.position = {x + bx, 0.5f};
    b2Body* body = world_.CreateBody(&bear);
    b2PolygonShape shape;
    shape.SetAsBox(0.5f, 0.5f);
    body->CreateFixture(&shape, 1)->SetFriction(1);
    bears_.push_back({body, serial});
  }
  for (float height : {1.5f, 3.0f})
    for (int column = 0; column < 11; ++column)
      bats_.push_back({x + 2 + 2 * static_cast<float>(column), height, serial});
}

void FloorWorkload::wait_frames(int frames, std::coroutine_handle<> handle) {
  // The wait must be 1 to 63 frames, since 64 would land in the list drained this very frame. From
  // frame 20, 49 frames give 69 % 64 = slot 5.
  due_[static_cast<std::size_t>(frame_ + frames) % due_.size()].push_back(handle);
  ++waiting_;
}

// The reference is held across the wait, so souls_ must not be resized after the constructor.
FloorWorkload::Flight FloorWorkload::fly(Soul& soul) {
  co_await Wake{*this, kFramesWaited};
  const b2Vec2 hero = hero_->GetPosition();
  const float dx = hero.x + soul.home_x - soul.x;
  const float dy = hero.y + soul.home_y - soul.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length > 0) {
    soul.x += dx / length * 8 * kFrame;
    soul.y += dy / length * 8 * kFrame;
  }
}

void FloorWorkload::frame() {
  ++frame_;
  accumulator_ += kFrame;
  // Five steps fall in every six frames: none in the first, then one in each. The 1e-9 absorbs
  // rounding when the sum ends just short of a step.
  while (accumulator_ + 1e-9 >= kStep) {
    accumulator_ -= kStep;
    step_physics();
  }
  run_scripts();
  scroll(kSpeed * kFrame);
  resume_due();
}

// Box2D sees moved bodies only when it steps: they are placed then, once.
void FloorWorkload::step_physics() {
  // SetTransform gives the ground no velocity, so friction does not carry the hero along.
  for (Chunk& chunk : chunks_) chunk.ground->SetTransform({chunk.x, 0}, 0);
  for (Bear& bear : bears_) {
    const b2Vec2 at = bear.body->GetPosition();
    // The shift is added to where physics left the bear, and may hold two frames' worth when a
    // frame had no step.
    bear.body->SetTransform({at.x + bear.shift, at.y}, 0);
    bear.shift = 0;
  }
  world_.Step(kStep, 8, 3);
  // Begin contacts of bats and souls with the hero, by hand.
  const b2Vec2 hero = hero_->GetPosition();
  for (Bat& bat : bats_) {
    const bool now = circle_meets_box(bat.x, bat.y, kBatRadius, hero);
    // Only the change from apart to touching counts, so a lasting overlap adds one.
    contacts_ += now && !bat.touching ? 1 : 0;
    bat.touching = now;
  }
  for (Soul& soul : souls_) {
    const bool now = circle_meets_box(soul.x, soul.y, kSoulRadius, hero);
    contacts_ += now && !soul.touching ? 1 : 0;
    soul.touching = now;
  }
}

void FloorWorkload::run_scripts() {
  const b2Vec2 hero = hero_->GetPosition();
  for (Bear& bear : bears_) {
    // The body lags behind until the next step, so the pending shift is added to get the bear's
    // true place.
    const b2Vec2 at = bear.body->GetPosition() + b2Vec2(bear.shift, 0);
    const float d = (at - hero).Length();
    if (d <= 3) {
      bear.attacking = true;
    } else if (d <= 7) {
      bear.shift -= kFrame;
    }
  }
  for (Bat& bat : bats_) {
    const float dx = hero.x - bat.x, dy = hero.y - bat.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 7 && length > 0) {
      bat.x += dx / length * 2 * kFrame;
      bat.y += dy / length * 2 * kFrame;
    }
    bat.scale_x = bat.x > hero.x ? 3 : -3;
  }
  for (Soul& soul : souls_) fly(soul);
}

// The chunks move their ground and everything on them; the souls ride the oldest chunk.
void FloorWorkload::scroll(float dx) {
  for (Chunk& chunk : chunks_) chunk.x -= dx;
  for (Bear& bear : bears_) bear.shift -= dx;
  for (Bat& bat : bats_) bat.x -= dx;
  for (Soul& soul : souls_) soul.x -= dx;
  if (chunks_.front().x + kChunkLength >= kRecycleX) return;
  // Copied before the erase, because bears and bats are matched against it afterwards.
  const std::size_t gone = chunks_.front().serial;
  world_.DestroyBody(chunks_.front().ground);
  chunks_.erase(chunks_.begin());
  std::erase_if(bears_, [&](const Bear& bear) {
    if (bear.chunk != gone) return false;
    world_.DestroyBody(bear.body);
    return true;
  });
  std::erase_if(bats_, [&](const Bat& bat) { return bat.chunk == gone; });
  add_chunk(chunks_.back().x + kChunkLength, true);
}

void FloorWorkload::resume_due() {
  std::vector<std::coroutine_handle<>>& list = due_[static_cast<std::size_t>(frame_) % due_.size()];
  waiting_ -= list.size();
  // fly() does not wait a second time, so nothing is added to this list while it is walked.
  for (std::coroutine_handle<> h : list) h.resume();
  list.clear();
}

}  // namespace kilat::bench
