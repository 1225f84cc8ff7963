#pragma once
// A thread that asks its body to stop and waits for it when it is destroyed or assigned over,
// like std::jthread, for standard libraries that lack that (the libc++ of the browser build).
#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace kilat {

class JoiningThread {
 public:
  /// The body's stop flag: true once the thread is asked to stop.
  using StopFlag = std::atomic<bool>;

  JoiningThread() = default;
  /// Starts `body(const StopFlag&)` on a thread of its own.
  template <class Body>
  explicit JoiningThread(Body body)
      : stop_(std::make_shared<StopFlag>(false)),
        thread_([stop = stop_, body = std::move(body)]() mutable { body(*stop); }) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&& other) noexcept {
    if (this != &other) {
      stop_and_join();
      stop_ = std::move(other.stop_);
      thread_ = std::move(other.thread_);
    }
    return *this;
  }
  JoiningThread(const JoiningThread&) = delete;
  JoiningThread& operator=(const JoiningThread&) = delete;
  ~JoiningThread() { stop_and_join(); }

  /// Asks the body to stop and waits until it returns; nothing when no thread runs.
  void stop_and_join() {
    if (!thread_.joinable()) return;
    stop_->store(true);
    thread_.join();
  }

 private:
  std::shared_ptr<StopFlag> stop_;  // shared with the body, which may outlive a move of this
  std::thread thread_;
};

}  // namespace kilat
