/*
 * Supplies frame memory and drives waiting coroutines. A wait passes through await_suspend to
 * schedule, which stores the coroutine in a slot, links that slot into its script's list and files
 * an entry by wake time. resume_due takes due entries in order, unlinks their slots and resumes
 * them. A slot is thus reached by time through its entry and by script through the list, so ending
 * a script's routines needs no search of the queues.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>

#include "platform/core/script.h"
#include "platform/core/world.h"

namespace kilat {
namespace {

constexpr double kWakeSlack = 1e-6;  // sums of frame times must not miss a wake by rounding

}  // namespace

void detail::FramePool::refill(std::size_t cls) {
  constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
  const std::size_t block = (cls + 1) * kGranule;
  auto* bytes = static_cast<unsigned char*>(::operator new(kChunkBytes));
  auto* head = reinterpret_cast<FreeBlock*>(bytes);
  head->next = chunks;
  chunks = head;
  // The first granule holds the chunk link, so blocks start at offset 64. Class 2 has 192-byte
  // blocks and gets (65536 - 64) / 192 = 341 of them.
  for (std::size_t off = kGranule; off + block <= kChunkBytes; off += block) {
    auto* b = reinterpret_cast<FreeBlock*>(bytes + off);
    b->next = free[cls];
    free[cls] = b;
  }
}

void Routine::promise_type::unhandled_exception() {
  // Rethrown to sort it by type. After a logged LookupError the routine goes on to its final
  // suspend, which does not stop, so the frame frees itself.
  try {
    throw;
  } catch (const LookupError& error) {
    log_line("routine on \"" + owner->object().name() + "\": " + error.what());
  }
}

void Routine::promise_type::bind(Script& script) {
  owner = &script;
  ++script.world().counts().routines_started;
}

void WaitSeconds::await_suspend(co::coroutine_handle<Routine::promise_type> handle) const {
  Routine::promise_type& promise = handle.promise();
  World& world = promise.owner->world();
  // Counted from the world's present time, not from the wake that was due: resumed at 10.71 for a
  // wake at 10.70, wait(0.7) ends at 11.41.
  world.routines().schedule(handle, *promise.owner, world.time().time + seconds);
}

RoutineScheduler::~RoutineScheduler() {
  clear();
}

void RoutineScheduler::schedule(co::coroutine_handle<> handle, Script& owner, double wake_time) {
  std::uint32_t index = free_slots_;
  if (index != RoutineList::kEnd) {
    free_slots_ = slots_[index].next;
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  const Entry entry{wake_time, next_sequence_++, index};
  RoutineList& list = owner.waiting_routines_;
  slots_[index] = Slot{handle, &owner, entry.sequence, list.last, RoutineList::kEnd};
  if (list.empty())
    list.first = index;
  else
    slots_[list.last].next = index;
  list.last = index;
  ++waiting_;
  // Otherwise a routine looping on wait(0) would be due again at once and resume_due would never
  // finish.
  if (resuming_)
    held_back_.push_back(
        entry);  // a wait begun while resuming wakes in a later frame at the earliest
  else
    enqueue(entry);
}

inline void RoutineScheduler::enqueue(const Entry& entry) {
  // With 2.7 at the back, a wake at 2.3 goes to the heap, which keeps queue_ sorted.
  if (queue_.empty() || entry.wake >= queue_.back().wake) {
    queue_.push_back(entry);  // its sequence is the highest yet, so it sorts last
    return;
  }
  heap_.push_back(entry);
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

inline const RoutineScheduler::Entry* RoutineScheduler::earliest(bool& from_queue) const {
  from_queue = heap_.empty() || (!queue_.empty() && Later{}(heap_.front(), queue_.front()));
  if (from_queue) return queue_.empty() ? nullptr : &queue_.front();
  return &heap_.front();
}

inline void RoutineScheduler::pop(bool from_queue) {
  if (!from_queue) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    heap_.pop_back();
    return;
  }
  queue_.pop_front();
}

inline void RoutineScheduler::free_slot(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.owner = nullptr;
  slot.sequence = Slot::kFree;
  slot.next = free_slots_;
  free_slots_ = index;
  --waiting_;
}

void RoutineScheduler::resume_due(double now) {
  resuming_ = true;
  bool from_queue = false;
  for (const Entry* next = earliest(from_queue); next != nullptr && next->wake <= now + kWakeSlack;
       next = earliest(from_queue)) {
    // A copy, because pop invalidates the pointer.
    const Entry entry = *next;
    pop(from_queue);
    Slot& slot = slots_[entry.slot];
    // A freed slot holds kFree and a reused one a newer sequence, so entry 5 does not match a slot
    // now held by 9.
    if (slot.sequence != entry.sequence) continue;  // ended early
    Script& owner = *slot.owner;
    co::coroutine_handle<> handle = slot.handle;  // resume() is not const in every library
    RoutineList& list = owner.waiting_routines_;
    (slot.prev == RoutineList::kEnd ? list.first : slots_[slot.prev].next) = slot.next;
    (slot.next == RoutineList::kEnd ? list.last : slots_[slot.next].prev) = slot.prev;
    // Freed before the resume, since the routine may wait again at once and take this same slot.
    free_slot(entry.slot);
    if (owner.world().is_gone(owner)) {
      handle.destroy();  // the routine ends with its script
      continue;
    }
    ++owner.world().counts().routines_resumed;
    handle.resume();
  }
  resuming_ = false;
  for (const Entry& e : held_back_) enqueue(e);
  held_back_.clear();
}

void RoutineScheduler::end_routines_of(Script& owner) {
  std::uint32_t index = owner.waiting_routines_.first;
  owner.waiting_routines_ = {};
  while (index != RoutineList::kEnd) {
    // Read before free_slot, which overwrites next with the free-list link.
    const std::uint32_t next = slots_[index].next;
    co::coroutine_handle<> handle = slots_[index].handle;
    free_slot(index);
    handle.destroy();
    index = next;
  }
}

void RoutineScheduler::clear() {
  // Destroying a frame may not schedule anything, but take the slots first all the same.
  std::vector<Slot> slots;
  slots.swap(slots_);
  free_slots_ = RoutineList::kEnd;
  queue_.clear();
  heap_.clear();
  held_back_.clear();
  waiting_ = 0;
  for (const Slot& s : slots)
    if (s.owner != nullptr) s.owner->waiting_routines_ = {};
  // A second pass, so every owner's list is already empty when the first frame's locals are
  // destroyed.
  for (Slot& s : slots)
    if (s.owner != nullptr) s.handle.destroy();
}

}  // namespace kilat
