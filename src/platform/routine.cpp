#include "platform/routine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>

#include "platform/script.h"
#include "platform/world.h"

namespace kilat {
namespace {

// Routine frames in size classes of 64 bytes; larger frames go to the general heap. Blocks are
// carved from 64 KiB chunks and recycled through free lists, so a routine per frame per pickup
// never reaches malloc once the pool is warm.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // up to 2 KiB
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct FramePool {
  std::array<FreeBlock*, kClasses> free{};
  std::vector<void*> chunks;
  ~FramePool() {
    for (void* c : chunks) ::operator delete(c);
  }
  void refill(std::size_t cls) {
    const std::size_t block = (cls + 1) * kGranule;
    void* chunk = ::operator new(kChunkBytes);
    chunks.push_back(chunk);
    auto* bytes = static_cast<unsigned char*>(chunk);
    for (std::size_t off = 0; off + block <= kChunkBytes; off += block) {
      auto* b = reinterpret_cast<FreeBlock*>(bytes + off);
      b->next = free[cls];
      free[cls] = b;
    }
  }
};

FramePool& pool() {
  static FramePool p;
  return p;
}

constexpr double kWakeSlack = 1e-6;  // sums of frame times must not miss a wake by rounding

}  // namespace

void* routine_frame_alloc(std::size_t size) {
  const std::size_t cls = (size + kGranule - 1) / kGranule - 1;
  if (size == 0 || cls >= kClasses) return ::operator new(size);
  FramePool& p = pool();
  if (p.free[cls] == nullptr) p.refill(cls);
  FreeBlock* b = p.free[cls];
  p.free[cls] = b->next;
  return b;
}

void routine_frame_free(void* frame, std::size_t size) {
  const std::size_t cls = (size + kGranule - 1) / kGranule - 1;
  if (size == 0 || cls >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* b = static_cast<FreeBlock*>(frame);
  FramePool& p = pool();
  b->next = p.free[cls];
  p.free[cls] = b;
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const LookupError& error) {
    log_line("routine on \"" + owner->object().name() + "\": " + error.what());
  }
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
  Routine::promise_type& promise = handle.promise();
  World& world = promise.owner->world();
  world.routines().schedule(handle, *promise.owner, world.time().time + seconds);
}

RoutineScheduler::~RoutineScheduler() {
  clear();
}

void RoutineScheduler::schedule(std::coroutine_handle<> handle, Script& owner, double wake_time) {
  const Entry entry{wake_time, next_sequence_++, handle, &owner};
  owner.waiting_routines_.push_back({entry.sequence, handle});
  if (resuming_) {
    held_back_.push_back(
        entry);  // a wait begun while resuming wakes in a later frame at the earliest
    return;
  }
  heap_.push_back(entry);
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void RoutineScheduler::resume_due(double now) {
  resuming_ = true;
  while (!heap_.empty() && heap_.front().wake <= now + kWakeSlack) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    const Entry entry = heap_.back();
    heap_.pop_back();
    if (!ended_.empty() && ended_.erase(entry.sequence) > 0) continue;
    // Not ended, so its script is still attached.
    Script& owner = *entry.owner;
    std::erase_if(owner.waiting_routines_,
                  [&](const auto& w) { return w.first == entry.sequence; });
    if (owner.world().is_gone(owner)) {
      entry.handle.destroy();  // the routine ends with its script
      continue;
    }
    entry.handle.resume();
  }
  resuming_ = false;
  for (const Entry& e : held_back_) {
    heap_.push_back(e);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
  }
  held_back_.clear();
}

void RoutineScheduler::end_routines_of(Script& owner) {
  for (const auto& [sequence, handle] : owner.waiting_routines_) {
    ended_.insert(sequence);
    handle.destroy();
  }
  owner.waiting_routines_.clear();
}

void RoutineScheduler::clear() {
  // Destroying a frame may not schedule anything, but take the list first all the same.
  std::vector<Entry> waiting;
  waiting.swap(heap_);
  waiting.insert(waiting.end(), held_back_.begin(), held_back_.end());
  held_back_.clear();
  for (const Entry& e : waiting) {
    if (ended_.erase(e.sequence) > 0) continue;
    e.owner->waiting_routines_.clear();
    e.handle.destroy();
  }
  ended_.clear();
}

}  // namespace kilat
