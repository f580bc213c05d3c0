#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace yard {

/// A `dynamic_cast` that remembers its answers. The plain one compares the names of classes, and
/// the walks over the interface ask it hundreds of times a frame.
template <class T>
T* ComponentCast(Component& component) {
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
    struct Answer {
      const std::type_info* type;
      bool isT;
    };
    thread_local std::array<Answer, 127> answers{};

    const std::type_info* type = &typeid(component);
    Answer& answer = answers[reinterpret_cast<uintptr_t>(type) % answers.size()];
    if (answer.type != type) answer = {type, dynamic_cast<T*>(&component) != nullptr};
    return answer.isT ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

}  // namespace yard
