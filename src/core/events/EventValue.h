#pragma once

#include <typeinfo>

namespace yard {

/// The value that travels with a post, or none. It is only borrowed: a post ends before it returns.
class EventValue {
 public:
  EventValue() = default;
  template <class T>
  explicit EventValue(const T& borrowed) : value(&borrowed), type(&typeid(T)) {}

  /// `void` for none.
  const std::type_info& Type() const { return *type; }

  template <class T>
  const T& As() const {
    if (*type != typeid(T)) throw std::bad_cast();
    return *static_cast<const T*>(value);
  }

 private:
  const void* value = nullptr;
  const std::type_info* type = &typeid(void);
};

}  // namespace yard
