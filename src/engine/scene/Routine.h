#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/scene/GameTime.h"

namespace yard {

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
  double seconds = 0;
  TimeBase base = TimeBase::Real;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait Seconds(double seconds) { return {seconds, TimeBase::Scaled}; }
constexpr Wait RealSeconds(double seconds) { return {seconds, TimeBase::Real}; }

/// A coroutine that runs across frames once given to Component::StartRoutine. Write it as a member
/// function taking its arguments by value: references and lambda captures do not outlive a wait.
class [[nodiscard]] Routine {
 public:
  // NOLINTBEGIN(readability-*): the language fixes these names and forms.
  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    /// From a pool, as a fight starts routines all the time.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  // NOLINTEND(readability-*)

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace yard
