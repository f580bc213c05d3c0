#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Describe.h"

namespace yard {

BOOST_DEFINE_ENUM_CLASS(AnalyticsStatus, Available, NoStorage)

/// One named value of an analytics event.
struct EventParameter {
  std::string name;
  std::variant<std::string, int> value;
};

using EventParameters = std::vector<EventParameter>;

/// Records what happens in the game. Sending never fails as far as the caller can see.
class AnalyticsClient {
 public:
  // The standard currency events and their parameters.
  static constexpr char kEarnCurrency[] = "earn_virtual_currency";
  static constexpr char kSpendCurrency[] = "spend_virtual_currency";
  static constexpr char kValue[] = "value";
  static constexpr char kCurrencyName[] = "virtual_currency_name";

  virtual ~AnalyticsClient() = default;

  /// Puts right what it can, and answers between frames.
  virtual void CheckDependencies(std::function<void(AnalyticsStatus)> onChecked) = 0;
  virtual void SetCollecting(bool collecting) = 0;
  virtual void Send(std::string_view eventName, const EventParameters& parameters) = 0;
};

}  // namespace yard
