#pragma once

#include <map>
#include <string>
#include <string_view>

#include "playtest/harness/Session.h"

namespace yard {

/// Functions of one kind by name. A source file adds one by defining a constant of this type.
template <class Function>
class Registered {
 public:
  struct Entry {
    std::string_view help;
    Function* function;
  };
  using Entries = std::map<std::string_view, Entry>;

  Registered(std::string_view name, std::string_view help, Function* function) {
    if (!Store().emplace(name, Entry{help, function}).second) {
      throw std::logic_error(std::string(name) + " is registered twice");
    }
  }

  static const Entries& All() { return Store(); }

  static Function& Named(std::string_view name) {
    const auto found = All().find(name);
    if (found == All().end()) throw PlaytestFailure("unknown word \"{}\"", name);
    return *found->second.function;
  }

 private:
  static Entries& Store() {
    static Entries entries;
    return entries;
  }
};

}  // namespace yard
