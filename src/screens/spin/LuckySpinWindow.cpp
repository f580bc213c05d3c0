/*
 * Runs the slot machine from the button press to the reward. SpinNormal or SpinAds settles the
 * price and calls Spin, which marks the spin as running and launches the reels one by one. Each
 * reel reports where it stopped to ScrollerSnapped, and the last report ends the spin and grants
 * the reward. While spinType holds a value, the window cannot be closed and no other spin can
 * start.
 */
#include "screens/spin/LuckySpinWindow.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "localization/Localization.h"
#include "screens/kit/WatchAd.h"
#include "screens/reward/Grants.h"

namespace yard {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr double kSecondsBetweenReels = 0.25;

const SpinRate& NormalRate() { return SpinRules::GetSpinRateByType(SpinType::Normal); }

}  // namespace

YARD_COMPONENT(LuckySpinWindow)

void LuckySpinWindow::CheckContent() const {
  int reels = 0;
  GetObject().ForEach<SlotMachineController>([&](const SlotMachineController&) { ++reels; });
  if (reels != SpinRules::kReelCount || slotSprites.size() != SpinRules::kSymbolCount) {
    throw ContentError("there must be {} reels of {} symbols", SpinRules::kReelCount,
                       SpinRules::kSymbolCount);
  }
  // AnimationPopup takes a remainder by this size, so an empty list would divide by zero.
  if (popups.empty()) throw ContentError("popups is empty");
}

void LuckySpinWindow::OnCreate() {
  GetObject().ForEach<SlotMachineController>([this](SlotMachineController& reel) {
    slotControllers.emplace_back(reel);
    // The callback does not say which reel stopped, so results are stored in order of arrival.
    reel.onSnapped = [this](int dataIndex) { ScrollerSnapped(dataIndex); };
    reel.Reload(slotSprites);
  });
  buttonSpin->AddListener([this] { SpinNormal(); });
  buttonSpinAds->AddListener([this] { SpinAds(); });
  cooldown->onFinished = [this] { ShowState(); };
  Interval(kBlinkSeconds, [this] { AnimationPopup(); });
}

void LuckySpinWindow::OnOpen() {
  // Comes before ShowState, which asks the cool-down whether a spin is free.
  cooldown->Follow(GameManager::Instance().userData.timeRewardVideoSpin, NormalRate().cooldown);
  ShowState();
}

void LuckySpinWindow::Close() {
  if (!spinType) WindowScreen::Close();
}

// The count rises before use: with 3 pictures the order from 0 is 1, 2, 0.
void LuckySpinWindow::AnimationPopup() { popup->sprite = popups.at(++count % popups.size()); }

bool LuckySpinWindow::CanSpinNormal() const {
  // Allowed when no spin is running and it is either free or affordable in gold.
  return !spinType &&
         (!cooldown->IsCooling() || GameManager::Instance().GetResourceGold() >= NormalRate().cost);
}

void LuckySpinWindow::ShowState() {
  buttonSpin->interactable = CanSpinNormal();
  buttonSpinAds->interactable = !spinType;

  const bool isCooling = cooldown->IsCooling();
  panelCountTime->SetActive(isCooling);
  iconCost->SetActive(isCooling);
  textFreeSpin->SetActive(!isCooling);
  textCost->text =
      isCooling ? fmt::format("{} <color=#fcba03>{}</color>", Localized("or"), NormalRate().cost)
                : Localized("free");
}

void LuckySpinWindow::SpinNormal() {
  if (!CanSpinNormal()) return;
  // During the cool-down the spin costs gold and leaves the timer alone; outside it the spin is
  // free and starts the timer.
  if (cooldown->IsCooling()) {
    GameManager::Instance().SubItem(ItemType::Money, static_cast<int>(MoneyType::Gold),
                                    NormalRate().cost);
  } else {
    cooldown->Start();
  }
  Spin(SpinType::Normal);
}

void LuckySpinWindow::SpinAds() {
  WatchAd(RewardFor::WatchAdsSpin, [this] {
    // Tested when the ad ends, since a spin started in the meantime would share the same reels and
    // counters.
    if (!spinType) Spin(SpinType::Ads);
  });
}

void LuckySpinWindow::Spin(SpinType type) {
  spinType = type;
  snapCount = 0;
  std::optional<SpinRules::Symbol> aim;
  // Only a type with a guaranteed triple gets a symbol to aim at; otherwise `aim` stays empty and
  // each reel gets a random speed.
  if (SpinRules::IsTripleSlot(type)) {
    aim = SpinRules::GetTypeItem(type);
    LogMessage("Type {}", static_cast<int>(*aim) + 1);
  }
  StartRoutine(Launch(aim));
  countReward->CountSpin();
  animator->Play("Pull");
  ShowState();
}

Routine LuckySpinWindow::Launch(std::optional<SpinRules::Symbol> aim) {
  for (const auto& reel : slotControllers) {
    // Laps and random speeds are both negated, so aimed and random launches turn the same way.
    reel->AddVelocity(aim ? reel->scroller->VelocityToRestOn(static_cast<int>(*aim), -aimedLaps)
                          : -GetRandom().Range(minVelocity, maxVelocity));
    // Counting reels from 0, reel i starts about 0.25 * i seconds after the first.
    co_await Seconds(kSecondsBetweenReels);
  }
}

void LuckySpinWindow::ScrollerSnapped(int dataIndex) {
  // A reel can report a stop outside a spin, and that must not be counted.
  if (!spinType) return;
  snappedDataIndices.at(snapCount++) = static_cast<SpinRules::Symbol>(dataIndex);
  if (snapCount < snappedDataIndices.size()) return;
  // Clears the running spin but keeps its type for the reward, so ShowState below enables the
  // buttons again and Close works.
  const SpinType finished = *std::exchange(spinType, std::nullopt);
  GrantAndShow({SpinRules::GetReward(finished, snappedDataIndices)});
  ShowState();
}

}  // namespace yard
