/*
 * Stores a callable's address beside a plain function that casts it back to its own type and calls
 * it.
 */
#pragma once

#include <type_traits>
#include <utility>

namespace yard {

template <class Signature>
class FunctionRef;

/// A callable borrowed for the length of a call. Unlike std::function it never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  FunctionRef() = default;

  // The callable is called as const, so a mutable lambda is not accepted. A temporary one lives
  // only to the end of the full expression that creates it.
  template <class Callable>
  requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(
      const Callable& callable)
      : target(&callable), call([](const void* borrowed, Args... args) -> Result {
          return (*static_cast<const Callable*>(borrowed))(std::forward<Args>(args)...);
        }) {}

  // False when default-constructed; such a reference must not be called.
  explicit operator bool() const { return call != nullptr; }
  Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

 private:
  const void* target = nullptr;
  Result (*call)(const void*, Args...) = nullptr;
};

}  // namespace yard
