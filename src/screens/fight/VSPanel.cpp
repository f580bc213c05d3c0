/*
 * Introduces the fighters with an opening animation and leaves when the CloseVS event plays the
 * closing one. For an online match the opponent is first hidden behind a search notice, which a
 * short timer then lifts.
 */
#include "core/Extensions.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/animator/Animator.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "engine/ui/screens/Screen.h"
#include "screens/fight/VSPanelProperties.h"
#include "screens/previews/Figures.h"

namespace yard {

/// Presents the two fighters while the fight scene loads behind it.
class VSPanel : public PanelWith<VSPanelProperties> {
  /// How long an online opponent is being "found".
  static constexpr float kSearchSeconds = 0.5f;

  void OnCreate() override {
    RegisterListener(*this, EventID::CloseVS, [this] { animator->Play("Close"); });
  }

  void OnOpen() override {
    const VSPanelProperties& match = Properties();
    DressFigure(*player, match.playerId);
    DressFigure(*enemy, match.enemyId);
    namePlayer->text = match.playerName;
    nameEnemy->text = match.enemyName;
    // The other modes know their opponent from the start and skip the search.
    if (match.mode == ModePlay::OnlineMatch) ShowEnemy(false);
    animator->Play("Open");
  }

  void OnEnable() override {
    // Runs in every mode, but changes something only where OnOpen has hidden the opponent.
    Extensions::DelayMethod(*this, kSearchSeconds, [this] { ShowEnemy(true); });
  }

  // The fighter and the search notice are switched as opposites, so they are not seen together.
  void ShowEnemy(bool isFound) {
    enemy->GetObject().SetActive(isFound);
    panelLoading->SetActive(!isFound);
  }

  Handle<UiSkeleton> player;
  Handle<UiSkeleton> enemy;
  Handle<Animator> animator;
  Handle<Label> namePlayer;
  Handle<Label> nameEnemy;
  Handle<Object> panelLoading;
  YARD_FIELDS(VSPanel, PanelScreen, player, enemy, animator, namePlayer, nameEnemy, panelLoading)
};

YARD_COMPONENT(VSPanel)

}  // namespace yard
