#pragma once

#include <memory>

namespace yard {

/// Something that handles can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<const void> Life() const { return life; }

 protected:
  Tracked() = default;
  ~Tracked() = default;

  void EndLife() { life.reset(); }

 private:
  std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference to an object or a component that reads as none once its target is destroyed.
/// Going through an empty handle throws, so a slip is a logged error and not a crash.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target(&target), life(target.Life()) {}
  Handle(T* target) : target(target) {
    if (target) life = target->Life();
  }

  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }
  T& operator*() const {
    if (life.expired()) ThrowEmptyHandle();
    return *target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::weak_ptr<const void> life;
};

}  // namespace yard
