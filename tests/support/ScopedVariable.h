#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace yard {

/// Sets an environment variable, or with nullptr removes it, for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name(name) {
    if (const char* present = std::getenv(name)) earlier = present;
    Set(value);
  }
  ~ScopedVariable() { Set(earlier ? earlier->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const char* value) const { value ? setenv(name, value, 1) : unsetenv(name); }

  const char* name;
  std::optional<std::string> earlier;
};

}  // namespace yard
