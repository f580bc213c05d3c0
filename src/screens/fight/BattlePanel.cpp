/*
 * Drives what the player sees and presses during a fight. Opening the panel lays it out for the
 * mode in the match record, and each frame the two action buttons are enabled or greyed from the
 * live weapon and fighter. When a round ends, the finish event leads to ShowBanner, which grows a
 * banner, holds it, puts it away and only then lets the battle move on through LeaveRound. A
 * banner at rest is inactive and at scale zero, and both PutAway and the growing tween rely on
 * that state.
 */
#include "screens/fight/BattlePanel.h"

#include "battle/fighter/BaseCharacterDirection.h"
#include "battle/match/BattleManager.h"
#include "battle/weapons/IWeapon.h"
#include "core/DataSceneManager.h"
#include "core/Extensions.h"
#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/animation/Tween.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "localization/Localization.h"
#include "screens/kit/ButtonCooldown.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/kit/PriceRow.h"
#include "screens/router/UIController.h"
#include "services/AdsManager.h"

namespace yard {
namespace {

constexpr float kBannerGrowSeconds = 0.5f;
constexpr float kBannerStaySeconds = 0.5f;

// True means that the tutorial is behind the player: while it is false, LeaveRound goes home and
// OnOpen shows no ad banner.
bool IsTutorialDone() { return GameManager::Instance().userData.isPlayTutorial; }

// Null both when there is no battle and when the battle has no weapon for the player yet, so
// callers need a single check.
IWeapon* PlayerWeapon() {
  const BattleManager* battle = BattleManager::TryInstance();
  return battle ? battle->playerWeapon.Get() : nullptr;
}

BaseCharacterDirection* PlayerController() {
  const BattleManager* battle = BattleManager::TryInstance();
  return battle ? battle->playerDirection.Get() : nullptr;
}

// Asks CanAttack again at the press, because the button's own state is refreshed just once a frame
// and may be stale by then.
void Attack() {
  if (IWeapon* weapon = PlayerWeapon(); weapon && weapon->CanAttack()) weapon->DoActiveSkill();
}

void Jump() {
  if (auto* player = PlayerController(); player && player->isGround) player->Jump();
}

const Sprite* AvatarOf(int characterId) {
  return PriceRow(ItemType::Character, characterId).avatar;
}

// Lights the first `wins` ticks and darkens the rest: with three ticks and two wins, 0 and 1 are
// lit and 2 is dark. More wins than ticks simply light them all.
void ShowTicks(const std::vector<Handle<Object>>& ticks, int wins) {
  for (int i = 0; i < std::ssize(ticks); ++i) ticks[i]->SetActive(i < wins);
}

// The tweens go first, or one still running could scale the banner up again after it is reset.
// Scale zero is where the next growth starts.
void PutAway(Object& banner) {
  KillTweens(banner);
  banner.SetActive(false);
  banner.SetLocalScale(0);
}

// An unfinished tutorial ends after this one round and goes home without asking the battle whether
// the match is over.
void LeaveRound() {
  if (!IsTutorialDone()) return GameManager::Instance().LoadScene(SceneName::Home);
  if (BattleManager* battle = BattleManager::TryInstance()) battle->CheckEndGame();
}

}  // namespace

YARD_COMPONENT(BattlePanel)

void BattlePanel::OnCreate() {
  buttonAttack->AddListener(Attack);
  buttonJump->AddListener(Jump);
  buttonPause->AddListener([] { UIController::Instance().ShowPauseWindow(); });
}

// Not on creation: the match record must hear of a new hand setting before this panel does.
void BattlePanel::OnStart() {
  RegisterListener(*this, EventID::FinishRound, [this](bool isWin) { ShowBanner(isWin); });
  RegisterListener(*this, EventID::ChangeSettingsHand, [this] { ApplyHandSetting(); });
  RegisterListener(*this, EventID::EnemySurvivalDead, [this] { ShowSurvivalCounters(); });
}

void BattlePanel::OnOpen() {
  // Read afresh at each opening, since one panel serves different modes and must undo the layout
  // of the last one.
  const ModePlay mode = DataSceneManager::Instance().modePlay;
  holderSurvival->SetActive(mode == ModePlay::Survival);
  holder->SetActive(mode != ModePlay::Survival);
  rightJoystick->SetActive(mode == ModePlay::TwoPlayer);
  DressBanners(mode == ModePlay::TwoPlayer);
  ShowFighters();
  ShowSurvivalCounters();
  ApplyHandSetting();
  if (IsTutorialDone()) AdsManager::Instance().ShowBanner();
  ShowRoundWins();
}

// Without a battle the buttons keep their last state, as there is nothing to ask.
void BattlePanel::OnFrame() {
  if (const IWeapon* weapon = PlayerWeapon()) buttonAttack->interactable = weapon->CanAttack();
  if (const auto* player = PlayerController()) buttonJump->interactable = player->isGround;
}

// A banner that is left behind would still be there in the next match.
void BattlePanel::OnDisable() {
  for (const auto& banner : {win, lose}) PutAway(*banner);
}

// Between two players, either banner is a winner's.
void BattlePanel::DressBanners(bool hasTwoPlayers) {
  titleWin->SetKey(hasTwoPlayers ? "blue_wins" : "round_won");
  titleLose->SetKey(hasTwoPlayers ? "red_wins" : "round_lost");
  clothWin->sprite = hasTwoPlayers ? bannerBlue : bannerWon;
  clothLose->sprite = hasTwoPlayers ? bannerRed : bannerLost;
  cheerRed->SetActive(hasTwoPlayers);
}

void BattlePanel::ShowFighters() {
  const DataSceneManager& match = DataSceneManager::Instance();
  avatarPlayer->sprite = AvatarOf(GameManager::Instance().userData.heroSelectedId);
  avatarEnemy->sprite = AvatarOf(match.enemyId);
  textNamePlayer->text = match.namePlayer;
  textNameEnemy->text = match.nameEnemy;
}

void BattlePanel::ShowSurvivalCounters() {
  const DataSceneManager& match = DataSceneManager::Instance();
  textRound->text = fmt::format("{} : {}", Localized("round"), match.roundSurvival);
  // The round label needs no run data, but the enemy total does, so without it the enemy label is
  // left as it was. With 3 of 10 beaten it ends in "3/10".
  if (!match.dataSurvival) return;
  textNumberEnemy->text = fmt::format("{} : {}/{}", Localized("enemy"), match.NumberEnemyKill(),
                                      match.dataSurvival->allEnemy);
}

void BattlePanel::ShowRoundWins() {
  const DataSceneManager& match = DataSceneManager::Instance();
  ShowTicks(tickPlayerWin, match.numberPlayerWin);
  ShowTicks(tickEnemyWin, match.numberEnemyWin);
}

// The one-hand setting hides both buttons, and a two-player match has that setting forced on it by
// BeginMatch.
void BattlePanel::ApplyHandSetting() {
  const bool hasButtons = DataSceneManager::Instance().settingHandPlay == SettingHandPlay::TwoHand;
  buttonAttack->GetObject().SetActive(hasButtons);
  buttonJump->GetObject().SetActive(hasButtons);
}

void BattlePanel::ShowBanner(bool isPlayerWin) {
  if (!IsShown()) return;
  win->SetActive(isPlayerWin);
  lose->SetActive(!isPlayerWin);
  // Captured by value, because the callbacks run after this method has returned. Half a second of
  // growth and half a second of rest put LeaveRound about one second after the round ends.
  const Handle<Object> banner = isPlayerWin ? win : lose;
  TweenScale(*banner, 1, kBannerGrowSeconds).Eased(Ease::InCubic).Then([this, banner] {
    Extensions::DelayMethod(*this, kBannerStaySeconds, [banner] {
      PutAway(*banner);
      LeaveRound();
    });
  });
  // The ticks change at once, while the banner is still growing. Survival has no round wins to
  // show, and its holder is hidden.
  if (DataSceneManager::Instance().modePlay != ModePlay::Survival) ShowRoundWins();
}

}  // namespace yard
