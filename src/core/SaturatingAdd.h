#pragma once

#include <limits>
#include <type_traits>

namespace yard {

// A save may hold any number, so sums on the profile stop at the ends of their type's range.

template <class Integer>
void SaturatingAdd(Integer& total, std::type_identity_t<Integer> amount) {
  using Limits = std::numeric_limits<Integer>;
  if (__builtin_add_overflow(total, amount, &total))
    total = amount > 0 ? Limits::max() : Limits::min();
}

template <class Integer>
void SaturatingSubtract(Integer& total, std::type_identity_t<Integer> amount) {
  using Limits = std::numeric_limits<Integer>;
  if (__builtin_sub_overflow(total, amount, &total))
    total = amount < 0 ? Limits::max() : Limits::min();
}

}  // namespace yard
