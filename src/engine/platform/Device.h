#pragma once

#include "engine/platform/SystemLanguage.h"

namespace yard {

/// What the game may know about the machine it runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual SystemLanguage Language() const = 0;
  virtual bool IsNetworkReachable() const = 0;
};

/// Answers from the locale and the state of the network interfaces, contacting nobody.
class DesktopDevice final : public Device {
 public:
  SystemLanguage Language() const override;
  bool IsNetworkReachable() const override;
};

}  // namespace yard
