#pragma once
// Timed routines: C++20 coroutines bound to the script that started them. The first step runs at
// once, inside the call that starts the routine; `co_await wait(s)` then sleeps s seconds of scaled
// time. A routine ends with its script: when the script is removed or its object destroyed, its
// waiting routines are ended at once and never resume. Waiting costs nothing per frame: the
// scheduler is a heap ordered by wake-up time, and coroutine frames come from a free-list pool.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace kilat {

class Script;
class World;

/// The frame allocator behind routines: size classes with free lists, single-threaded.
void* routine_frame_alloc(std::size_t size);
void routine_frame_free(void* frame, std::size_t size);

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
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    /// A failed lookup ends the routine with a log line; anything else is a bug and propagates.
    void unhandled_exception();
    static void* operator new(std::size_t size) { return routine_frame_alloc(size); }
    static void operator delete(void* frame, std::size_t size) { routine_frame_free(frame, size); }

    void bind(Script& script) { owner = &script; }
    Script* owner = nullptr;
  };
};

/// Awaitable: resume after `seconds` of scaled time, after the frame steps of that frame.
struct WaitSeconds {
  float seconds;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
  void await_resume() const noexcept {}
};

/// `co_await wait(0.7f);`
inline WaitSeconds wait(float seconds) {
  return WaitSeconds{seconds};
}

/// The wake-up queue of one world.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  /// Queues a suspended routine of `owner` to wake at `wake_time` (scaled seconds of its world).
  void schedule(std::coroutine_handle<> handle, Script& owner, double wake_time);
  /// Resumes, in wake order, every routine due at `now` that was queued before this call; those
  /// of scripts that are marked for removal or whose object is marked for destruction end instead.
  void resume_due(double now);
  /// Ends the waiting routines of a script that is going (its routines would resume into freed
  /// memory otherwise).
  void end_routines_of(Script& owner);
  /// Ends every waiting routine.
  void clear();
  [[nodiscard]] std::size_t waiting() const {
    return heap_.size() + held_back_.size() - ended_.size();
  }

 private:
  struct Entry {
    double wake;
    std::uint64_t sequence;
    std::coroutine_handle<> handle;
    Script* owner;
  };
  // A type rather than a function pointer, so the heap's compares inline.
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
    }
  };
  std::vector<Entry> heap_;
  std::vector<Entry> held_back_;
  std::unordered_set<std::uint64_t> ended_;  // entries still queued whose routine was ended
  std::uint64_t next_sequence_ = 0;
  bool resuming_ = false;
};

}  // namespace kilat
