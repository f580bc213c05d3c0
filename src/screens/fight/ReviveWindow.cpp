/*
 * Offers to replay a lost round and otherwise lets the match end. Showing the window resets the
 * countdown and hides the decline button, which grows in later. Accepting leads through an ad to
 * ReplayRound, which corrects the score and reloads the fight; declining posts the end of the
 * match with the score as it stands.
 */
#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/Extensions.h"
#include "core/GameManager.h"
#include "core/UtilityGame.h"
#include "core/events/EndGameProperties.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/animation/Tween.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/screens/Screen.h"
#include "screens/kit/WatchAd.h"
#include "screens/router/UIController.h"

namespace yard {

/// The second chance after the computer's deciding round: an ad takes that round back. The
/// countdown only urges; nothing happens when it runs out.
class ReviveWindow : public WindowScreen {
  static constexpr float kDeclineDelaySeconds = 2;
  static constexpr float kDeclineGrowSeconds = 0.5f;
  /// For the versus panel to cover the window.
  static constexpr float kReloadDelaySeconds = 0.5f;

  void OnCreate() override {
    buttonRevive->AddListener([this] { Revive(); });
    buttonNoThanks->AddListener([this] { NoThanks(); });
  }

  void OnEnable() override {
    Object& decline = buttonNoThanks->GetObject();
    // A tween left from an earlier showing would fight the new one over the scale.
    KillTweens(decline);
    decline.SetLocalScale(0);
    TweenScale(decline, 1, kDeclineGrowSeconds).After(kDeclineDelaySeconds).InRealTime();
    count = timeCountDown;
    ShowCount();
  }

  void OnFrame() override {
    if (count <= 0) return;
    // Clamped at zero so that the fill never goes negative; the check above then ends the updates.
    count = std::max(0.0f, count - Time().frameTime);
    ShowCount();
  }

  // With 2.5 of 5 seconds left the fill is half and the text reads 3, as lround takes halves away
  // from zero. The starting time is the divisor and must not be zero.
  void ShowCount() {
    fill->fillAmount = count / timeCountDown;
    textTime->text = std::to_string(std::lround(count));
  }

  void Revive() {
    WatchAd(RewardFor::WatchAdsRevive, [this] { ReplayRound(); });
  }

  void ReplayRound() {
    // The lost round has already been counted, so a score of 1-2 goes back to 1-1 before the scene
    // reloads.
    --DataSceneManager::Instance().numberEnemyWin;
    UIController::Instance().ShowVSPanel();
    Extensions::DelayMethod(*this, kReloadDelaySeconds, [this] {
      Close();
      GameManager::Instance().LoadScene(SceneName::Gameplay, BattleManager::CallbackCloseVSPanel,
                                        UtilityGame::VersusSeconds);
    });
  }

  void NoThanks() {
    Close();
    const DataSceneManager& match = DataSceneManager::Instance();
    PostEvent(*this, EventID::EndGame,
              EndGameProperties{BattleManager::Instance().isWin, match.numberPlayerWin,
                                match.numberEnemyWin});
  }

  /// In seconds, as is `count`.
  float timeCountDown = 5;
  float count = 0;
  Handle<Image> fill;
  Handle<Label> textTime;
  Handle<Button> buttonRevive;
  Handle<Button> buttonNoThanks;
  YARD_FIELDS(ReviveWindow, WindowScreen, timeCountDown, fill, textTime, buttonRevive,
              buttonNoThanks)
};

YARD_COMPONENT(ReviveWindow)

}  // namespace yard
