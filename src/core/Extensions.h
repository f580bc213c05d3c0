#pragma once

#include <functional>
#include <string>

namespace yard {
class Component;
}

namespace yard::Extensions {

/// Calls back once, on a later frame, after `time` scaled seconds. The call is lost if the
/// component's object is switched off or destroyed first.
void DelayMethod(Component& component, float time, std::function<void()> callback);
/// As DelayMethod, in real seconds.
void DelayRealTimeMethod(Component& component, float time, std::function<void()> callback);

/// 3725 gives "01:02:05".
std::string FormatTime(int seconds);

}  // namespace yard::Extensions
