/*
 * Drives the components' coroutines and repeating timers. Start runs a routine at once up to its
 * first wait, and Run resumes it when its clock reaches the due time. Ending something only sets a
 * flag; the entry stays until Sweep, so indexes hold during a walk.
 */
#include "engine/scene/Scheduler.h"

#include <stdexcept>

#include "engine/scene/Object.h"

namespace yard {

void Scheduler::Start(Component& owner, Routine routine) {
  routines.push_back({.routine = std::move(routine), .owner = owner});
  Resume(routines.size() - 1);
}

void Scheduler::DropRoutines(const Component& owner) {
  for (Running& running : routines) {
    if (running.owner == &owner) running.isOver = true;
  }
}

Timer Scheduler::Repeat(Component& owner, Wait first, double period, std::function<void()> call) {
  // A period of 0 would keep the loop in Run from ending. This form of the test also rejects NaN.
  if (!(period > 0)) throw std::invalid_argument("a timer's period must be above 0");
  const auto& timer = timers.emplace_back(std::make_shared<Repeating>(
      Repeating{std::move(call), owner, first.base, time.Now(first.base) + first.seconds, period}));
  // The pointer aims at the flag but shares ownership of the whole Repeating, so a Timer may
  // outlive the list entry.
  return Timer(std::shared_ptr<bool>(timer, &timer->isCancelled));
}

void Scheduler::Run() {
  // Both lists can grow while they are walked.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    Running& running = routines[i];
    // An inactive owner ends the routine for good; it does not pause it.
    if (!running.owner || !running.owner->GetObject().IsActive()) running.isOver = true;
    // The frame check holds even a wait of 0 seconds until the next frame.
    if (running.isOver || running.waitingSinceFrame == time.frameCount) continue;
    if (HasCome(running.due, running.routine.frame.promise().wait.base)) Resume(i);
  }
  for (size_t i = 0, count = timers.size(); i < count; ++i) {
    Repeating& timer = *timers[i];
    while (timer.owner && !timer.isCancelled && HasCome(timer.due, timer.base)) {
      // Adding to due and not to the present time avoids drift and catches up. With due 1.0,
      // period 0.1 and the clock at 1.25, three calls run and due becomes 1.3.
      timer.due += timer.period;
      timer.owner->Guard(timer.call);
    }
  }
}

void Scheduler::Sweep() {
  std::erase_if(routines, [](const Running& running) { return running.isOver || !running.owner; });
  std::erase_if(timers, [](const auto& timer) { return timer->isCancelled || !timer->owner; });
}

bool Scheduler::HasCome(double due, TimeBase base) const {
  constexpr double kRounding = 1e-5;  // Sixty frames of 1/60 s must make a second.
  return time.Now(base) + kRounding >= due;
}

void Scheduler::Resume(size_t index) {
  const Routine::Frame frame = routines[index].routine.frame;
  frame.resume();

  // The entry is looked up only after resuming, as the routine may start others and make the
  // vector reallocate.
  Running& running = routines[index];
  const Routine::promise_type& promise = frame.promise();
  running.isOver = running.isOver || frame.done();
  running.due = time.Now(promise.wait.base) + promise.wait.seconds;
  running.waitingSinceFrame = time.frameCount;
  if (promise.error) running.owner->Guard([&] { std::rethrow_exception(promise.error); });
}

}  // namespace yard
