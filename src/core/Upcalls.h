#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What the core asks of the layers above it. Each is handed in with `World::Provide`; where one is
// not, the call is left out.

namespace yard {

struct ItemConfig;

/// Told of every change of money. The currency is "Gold" or "Gem".
class CurrencyAnalytics {
 public:
  virtual ~CurrencyAnalytics() = default;
  virtual void LogEarnCurrency(int32_t amount, std::string_view currency) = 0;
  virtual void LogSpendCurrency(int32_t amount, std::string_view currency) = 0;
};

/// The daily reminders, which are scheduled afresh whenever the application is paused.
class Reminders {
 public:
  virtual ~Reminders() = default;
  virtual void CancelAllNotifications() = 0;
  virtual void SendNotification() = 0;
};

/// Ends the round that is being fought.
class RoundEnd {
 public:
  virtual ~RoundEnd() = default;
  virtual void FinishRound(bool isWin) = 0;
};

/// Offers the player three weapons to try.
class TryWeaponOffer {
 public:
  virtual ~TryWeaponOffer() = default;
  virtual void ShowTryWeapon(const std::vector<ItemConfig>& weapons) = 0;
};

}  // namespace yard
