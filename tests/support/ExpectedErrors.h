#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace yard {

/// A logged error fails the running test, unless one of these is alive to collect it.
class ExpectedErrors {
 public:
  ExpectedErrors();
  ~ExpectedErrors();

  static bool IsCollecting();

  const std::vector<std::string>& Lines() const { return lines; }
  bool Mention(std::string_view text) const;

 private:
  std::vector<std::string> lines;
  LogListener listener;
};

}  // namespace yard
