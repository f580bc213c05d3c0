#pragma once

#include <string_view>

namespace yard {

/// Counts the moments that tell what an install was worth. It needs no starting.
class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  virtual void Send(std::string_view eventName) = 0;
};

}  // namespace yard
