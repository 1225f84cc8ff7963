#pragma once
// A first-in first-out queue in one ring of power-of-two size: pushing at the back and popping at
// the front move nothing, and the ring only grows (doubling, in order) when it is full.
#include <cstddef>
#include <vector>

namespace kilat {

template <class T>
class RingQueue {
 public:
  [[nodiscard]] bool empty() const { return count_ == 0; }
  [[nodiscard]] std::size_t size() const { return count_; }
  [[nodiscard]] const T& front() const { return ring_[head_]; }
  [[nodiscard]] const T& back() const { return ring_[(head_ + count_ - 1) & mask_]; }

  void push_back(const T& value) {
    if (count_ == capacity_) grow();
    ring_[(head_ + count_) & mask_] = value;
    ++count_;
  }
  void pop_front() {
    head_ = (head_ + 1) & mask_;
    --count_;
  }
  void clear() {
    head_ = 0;
    count_ = 0;
  }

 private:
  void grow() {
    std::vector<T> bigger(ring_.empty() ? 64 : ring_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = ring_[(head_ + i) & mask_];
    ring_.swap(bigger);
    head_ = 0;
    capacity_ = ring_.size();
    mask_ = capacity_ - 1;
  }

  std::vector<T> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::size_t mask_ = 0;
  std::size_t capacity_ = 0;  // the ring's size, kept apart for the push's test
};

}  // namespace kilat
