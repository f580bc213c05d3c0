#pragma once

#include <memory>

namespace yard {

/// A repeating call. It goes on until it is cancelled or its component is destroyed.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<bool> isCancelled) : isCancelled(std::move(isCancelled)) {}

  void Cancel() const {
    if (const auto flag = isCancelled.lock()) *flag = true;
  }

 private:
  std::weak_ptr<bool> isCancelled;
};

}  // namespace yard
