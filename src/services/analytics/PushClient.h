#pragma once

#include <functional>
#include <string>
#include <vector>

namespace yard {

/// Where push messaging's two notifications are subscribed to. The desktop game has no push
/// service behind it, so nothing ever calls the listeners.
struct PushClient {
  using Listener = std::function<void(PushClient& sender, const std::string& content)>;

  std::vector<Listener> messageReceived;
  std::vector<Listener> tokenReceived;
};

}  // namespace yard
