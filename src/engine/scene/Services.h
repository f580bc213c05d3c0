#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace yard {

/// At most one value of each type, found by its type in constant time.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() { Clear(); }

  template <class T>
  T* Find() const {
    const size_t slot = SlotOf<T>();
    return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
  }

  template <class T>
  void Lend(T& value) {
    Set(SlotOf<T>(), &value);
  }

  template <class T>
  T& Own(std::unique_ptr<T> value) {
    T& result = *value;
    Lend(result);
    owned.push_back({SlotOf<T>(), std::move(value)});
    return result;
  }

  /// Destroys what is owned, the newest first.
  void Clear();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);

 private:
  struct Owned {
    size_t slot;
    std::shared_ptr<void> value;
  };

  template <class T>
  static size_t SlotOf() {
    static const size_t kSlot = NextSlot();
    return kSlot;
  }
  static size_t NextSlot();
  void Set(size_t slot, void* value);

  std::vector<void*> slots;
  std::vector<Owned> owned;
};

}  // namespace yard
