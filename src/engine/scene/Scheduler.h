#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

/// Runs the components' routines and timers, each in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const GameTime& time) : time(time) {}

  void Start(Component& owner, Routine routine);
  void DropRoutines(const Component& owner);
  Timer Repeat(Component& owner, Wait first, double period, std::function<void()> call);

  void Run();
  /// Frees what has ended. Never called from inside a routine or a timer.
  void Sweep();

 private:
  struct Running {
    Routine routine;
    Handle<Component> owner;
    double due = 0;
    int64_t waitingSinceFrame = 0;
    bool isOver = false;
  };

  struct Repeating {
    std::function<void()> call;
    Handle<Component> owner;
    TimeBase base = TimeBase::Scaled;
    double due = 0;
    double period = 0;
    bool isCancelled = false;
  };

  bool HasCome(double due, TimeBase base) const;
  void Resume(size_t index);

  const GameTime& time;
  std::vector<Running> routines;
  std::vector<std::shared_ptr<Repeating>> timers;
};

}  // namespace yard
