/*
 * Opening the panel sets the slider from the run's health, picks the view by round number and
 * draws three cards, even if the heal view is the one shown. Button presses pass through `Bind`,
 * which drops them while `isHealing` is set. Each choice stores its effect in the match data, and
 * a swap also in the profile, before `Close` loads the gameplay scene.
 */
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/Helpers.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/screens/Screen.h"
#include "screens/kit/WatchAd.h"
#include "services/AdsManager.h"

namespace yard {

/// Between two survival rounds: offers a full heal for an ad, or on every third round a choice of
/// bonuses. Whatever is chosen, it ends by starting the next round.
class RegenHealthPanel final : public PanelScreen {
 public:
  void Close() override {
    PanelScreen::Close();
    GameManager::Instance().LoadScene(SceneName::Gameplay);
  }

  void CheckContent() const override {
    // `Card` uses an option's value as the index of a child, so the number of children has to
    // match the enum.
    if (rootItems->Children().size() != kOptionCount) {
      throw ContentError("rootItems: needs 5 cards");
    }
  }

 private:
  /// In the order of the cards under `rootItems`.
  enum Option { kHealth, kShield, kAttack, kHero, kWeapon, kOptionCount };

  static constexpr int kRoundsPerChoice = 3;
  static constexpr int kOptionsOffered = 3;
  static constexpr float kHealSeconds = 0.5f;

  static DataSceneManager& Match() { return DataSceneManager::Instance(); }

  void OnCreate() override {
    Bind(*buttonClose, [this] { Close(); });
    Bind(*buttonWatchAds, [this] { WatchAdsRegenHealth(); });
    Bind(Card(kHealth), [this] { RegenFullHP(); });
    Bind(Card(kShield), [this] { TakeBonus(Match().hasSurvivalShield); });
    Bind(Card(kAttack), [this] { TakeBonus(Match().hasSurvivalAttack); });
    Bind(Card(kHero), [this] { ChangeHero(); });
    Bind(Card(kWeapon), [this] { ChangeWeapon(); });
  }

  /// Nothing more can be chosen while the heal is being shown.
  void Bind(Button& button, std::function<void()> action) {
    // The flag is read at each press, not when the button is bound.
    button.AddListener([this, action = std::move(action)] {
      if (!isHealing) action();
    });
  }

  Button& Card(int option) const { return rootItems->Children()[option]->Require<Button>(); }

  void OnOpen() override {
    // A heal sets this and nothing else clears it, so without the reset the buttons would stay
    // dead if the panel opened again.
    isHealing = false;
    AdsManager::Instance().ShowInterstitial();
    sliderHealth->value = Match().currentHpSurvival / DataSceneManager::kFullHpSurvival;
    // Rounds 3, 6 and 9 offer the choice, and round 0 would too, as its remainder is also 0.
    const bool offersChoice = Match().roundSurvival % kRoundsPerChoice == 0;
    panelItems->SetActive(offersChoice);
    panelRegenHealth->SetActive(!offersChoice);
    RandomChoice();
  }

  void RandomChoice() {
    const GameManager& game = GameManager::Instance();
    const UserData& profile = game.userData;
    // These three need nothing from the profile, so three cards can be offered even to a player
    // with a single hero and weapon.
    std::vector<int> listRandom{kHealth, kShield, kAttack};
    if (const auto* hero =
            DrawOther(profile.heroes, profile.heroSelectedId, game.configCharacterPrice)) {
      // If no other hero is owned, the id keeps its old value, but `kHero` is then not in the list
      // and its card stays hidden.
      heroId = hero->id;
      avatarHero->sprite = hero->avatar;
      listRandom.push_back(kHero);
    }
    if (const auto* weapon =
            DrawOther(profile.weapons, profile.weaponSelectedId, game.configWeaponPrice)) {
      weaponId = weapon->id;
      avatarWeapon->sprite = weapon->avatar;
      listRandom.push_back(kWeapon);
    }

    // Cards shown by an earlier draw are hidden first, or more than three could be visible.
    for (Object* card : rootItems->Children()) card->SetActive(false);
    for (const int option : Helpers::GetRandomElements(listRandom, kOptionsOffered)) {
      Card(option).GetObject().SetActive(true);
    }
  }

  /// The row of a random owned item other than the selected one, if there is one.
  const ItemConfig* DrawOther(const std::vector<BaseItem>& owned, int selectedId,
                              const ConfigItemPrice& table) const {
    std::vector<const ItemConfig*> others;
    for (const BaseItem& item : owned) {
      const ItemConfig* row = table.Find(item.itemId);
      // Owned ids without a row in the table are skipped, so an item can be owned and still not be
      // offered.
      if (row && row->id != selectedId) others.push_back(row);
    }
    return others.empty() ? nullptr : GetRandom().Pick(others);
  }

  void WatchAdsRegenHealth() {
    WatchAd(RewardFor::WatchAdsSurvival, [this] { RegenFullHP(); });
  }

  void RegenFullHP() {
    // Set before the tween starts, so a press during its half second cannot close the panel or
    // take a second bonus. The health itself is full at once; only the slider takes time.
    isHealing = true;
    Match().currentHpSurvival = DataSceneManager::kFullHpSurvival;
    TweenSlider(*sliderHealth, 1, kHealSeconds).Then([this] { Close(); });
  }

  // Takes the match's own flag by reference, which lets the shield and attack cards share this
  // method.
  void TakeBonus(bool& bonus) {
    bonus = true;
    Close();
  }

  void ChangeHero() {
    Swap(GameManager::Instance().userData.heroSelectedId, Match().playerId, heroId);
  }

  void ChangeWeapon() {
    Swap(GameManager::Instance().userData.weaponSelectedId, Match().weaponPlayerId, weaponId);
  }

  /// For the profile, and for the rest of this run.
  void Swap(int& selected, int& inMatch, int id) {
    // Both references are written before the save, as `selected` lies in the profile that is being
    // saved.
    selected = inMatch = id;
    GameManager::Instance().SaveUserData();
    Close();
  }

  Handle<Slider> sliderHealth;
  /// The heal view.
  Handle<Object> panelRegenHealth;
  Handle<Button> buttonWatchAds;
  Handle<Button> buttonClose;
  /// The choice view.
  Handle<Object> panelItems;
  Handle<Object> rootItems;
  Handle<Image> avatarHero;
  Handle<Image> avatarWeapon;
  YARD_FIELDS(RegenHealthPanel, PanelScreen, sliderHealth, panelRegenHealth, buttonWatchAds,
              buttonClose, panelItems, rootItems, avatarHero, avatarWeapon)

  /// What the two swap cards offer.
  int heroId = 0;
  int weaponId = 0;
  bool isHealing = false;
};

YARD_COMPONENT(RegenHealthPanel)

}  // namespace yard
