#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "core/Upcalls.h"
#include "data/tables/ConfigItemPrice.h"
#include "engine/scene/World.h"

namespace yard {

/// Stands in for the layers above the core, and writes down what they are asked.
class Recorder final : CurrencyAnalytics, Reminders, RoundEnd, TryWeaponOffer {
 public:
  explicit Recorder(World& world) {
    world.Provide<CurrencyAnalytics>(*this);
    world.Provide<Reminders>(*this);
    world.Provide<RoundEnd>(*this);
    world.Provide<TryWeaponOffer>(*this);
  }

  void Note(std::string_view call) { calls += fmt::format("{};", call); }
  /// The calls since the last time, each ended by ";".
  std::string Take() { return std::exchange(calls, ""); }

  std::vector<ItemConfig> offered;

 private:
  void LogEarnCurrency(int32_t amount, std::string_view currency) override {
    Note(fmt::format("earn {} {}", amount, currency));
  }
  void LogSpendCurrency(int32_t amount, std::string_view currency) override {
    Note(fmt::format("spend {} {}", amount, currency));
  }
  void CancelAllNotifications() override { Note("cancel"); }
  void SendNotification() override { Note("send"); }
  void FinishRound(bool isWin) override { Note(isWin ? "won" : "lost"); }
  void ShowTryWeapon(const std::vector<ItemConfig>& weapons) override {
    offered = weapons;
    Note("offer");
  }

  std::string calls;
};

}  // namespace yard
