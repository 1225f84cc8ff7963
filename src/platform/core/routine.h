#pragma once
// Timed routines: C++20 coroutines bound to the script that started them. The first step runs at
// once, inside the call that starts the routine; `co_await wait(s)` then sleeps s seconds of scaled
// time. A routine ends with its script: when the script is removed or its object destroyed, its
// waiting routines are ended at once and never resume. Waiting costs nothing per frame: only
// routines that are due are looked at, and coroutine frames come from a free-list pool.
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/ring_queue.h"

namespace kilat {

class Script;
class World;

namespace detail {
// Routine frames in size classes of 64 bytes; larger frames go to the general heap. Blocks are
// carved from 64 KiB chunks and recycled through free lists, so a routine per frame per pickup
// never reaches malloc once the pool is warm. The pool is constant-initialised and never torn
// down (a world destroyed late at exit may still return frames); the first block of each chunk
// links the chunks, so everything stays reachable to the end. Inline: each routine's start and end
// pass here, with the frame's size known where it is called.
struct FreeBlock {
  FreeBlock* next;
};
struct FramePool {
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClasses = 32;  // up to 2 KiB
  std::array<FreeBlock*, kClasses> free{};
  FreeBlock* chunks = nullptr;
  void refill(std::size_t cls);
};
inline constinit FramePool frame_pool;
}  // namespace detail

/// The frame allocator behind routines: size classes with free lists, single-threaded.
inline void* routine_frame_alloc(std::size_t size) {
  using detail::FramePool;
  const std::size_t cls = (size + FramePool::kGranule - 1) / FramePool::kGranule - 1;
  if (size == 0 || cls >= FramePool::kClasses) return ::operator new(size);
  detail::FramePool& pool = detail::frame_pool;
  if (pool.free[cls] == nullptr) pool.refill(cls);
  detail::FreeBlock* b = pool.free[cls];
  pool.free[cls] = b->next;
  return b;
}

inline void routine_frame_free(void* frame, std::size_t size) {
  using detail::FramePool;
  const std::size_t cls = (size + FramePool::kGranule - 1) / FramePool::kGranule - 1;
  if (size == 0 || cls >= FramePool::kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* b = static_cast<detail::FreeBlock*>(frame);
  b->next = detail::frame_pool.free[cls];
  detail::frame_pool.free[cls] = b;
}

/// The return type of a timed routine. The value may be dropped: the routine runs on its own.
class Routine {
 public:
  struct promise_type {
    /// Member routines of scripts: the script owns the routine.
    /// (A constrained or non-deduced first parameter is not matched by g++ 12.)
    template <class Self, class... Args>
    promise_type(Self& self, Args&... /*args*/) {  // NOLINT(google-explicit-constructor)
      bind(static_cast<Script&>(self));
    }
    Routine get_return_object() noexcept { return {}; }
    co::suspend_never initial_suspend() noexcept { return {}; }
    co::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    /// A failed lookup ends the routine with a log line; anything else is a bug and propagates.
    void unhandled_exception();
    static void* operator new(std::size_t size) { return routine_frame_alloc(size); }
    static void operator delete(void* frame, std::size_t size) { routine_frame_free(frame, size); }

    void bind(Script& script);
    Script* owner = nullptr;
  };
};

/// Awaitable: resume after `seconds` of scaled time, after the frame steps of that frame.
struct WaitSeconds {
  float seconds;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<Routine::promise_type> handle) const;
  void await_resume() const noexcept {}
};

/// `co_await wait(0.7f);`
inline WaitSeconds wait(float seconds) {
  return WaitSeconds{seconds};
}

/// The waiting routines of one script: a list through the scheduler's slots.
struct RoutineList {
  static constexpr std::uint32_t kEnd = UINT32_MAX;
  std::uint32_t first = kEnd;
  std::uint32_t last = kEnd;
  [[nodiscard]] bool empty() const { return first == kEnd; }
};

/// The wake-up queue of one world.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  /// Queues a suspended routine of `owner` to wake at `wake_time` (scaled seconds of its world).
  void schedule(co::coroutine_handle<> handle, Script& owner, double wake_time);
  /// Resumes, in wake order, every routine due at `now` that was queued before this call; those
  /// of scripts that are marked for removal or whose object is marked for destruction end instead.
  void resume_due(double now);
  /// Ends the waiting routines of a script that is going (its routines would resume into freed
  /// memory otherwise).
  void end_routines_of(Script& owner);
  /// Ends every waiting routine.
  void clear();
  [[nodiscard]] std::size_t waiting() const { return waiting_; }

 private:
  // A waiting routine. Its queue entry finds it by index and knows it by sequence: a routine
  // ended early frees its slot, and the entry, no longer matching, is dropped when it comes up.
  struct Slot {
    static constexpr std::uint64_t kFree = UINT64_MAX;
    co::coroutine_handle<> handle;
    Script* owner = nullptr;
    std::uint64_t sequence = kFree;
    std::uint32_t prev = RoutineList::kEnd;  // in the owner's list
    std::uint32_t next = RoutineList::kEnd;  // in the owner's list, or the next free slot
  };
  struct Entry {
    double wake;
    std::uint64_t sequence;
    std::uint32_t slot;
  };
  // A type rather than a function pointer, so the heap's compares inline.
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
    }
  };
  void enqueue(const Entry& entry);
  /// The earliest entry, or nullptr; `from_queue` tells where it is.
  const Entry* earliest(bool& from_queue) const;
  void pop(bool from_queue);
  void free_slot(std::uint32_t index);

  std::vector<Slot> slots_;
  std::uint32_t free_slots_ = RoutineList::kEnd;
  // Waits come mostly in wake order (the same wait started every frame): those go to the back
  // of a queue at no cost; the rest go to a heap, and the earlier of the two fronts wakes first.
  RingQueue<Entry> queue_;
  std::vector<Entry> heap_;
  std::vector<Entry> held_back_;
  std::size_t waiting_ = 0;
  std::uint64_t next_sequence_ = 0;
  bool resuming_ = false;
};

}  // namespace kilat
