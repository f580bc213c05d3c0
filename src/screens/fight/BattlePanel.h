/*
 * Declares the fight's overlay, whose parts are handles filled in from the scene and whose
 * callbacks are driven by the screen system. Opening picks the layout, and the events registered
 * at the start then call the private Show and Apply methods to refresh single parts.
 */
#pragma once

#include "engine/ui/screens/Screen.h"

namespace yard {

class Button;
class ButtonCooldown;
class Image;
class Label;
class LocalizeHelper;
struct Sprite;

/// What lies over every fight: the score, the controls, and the banner that ends a round.
class BattlePanel : public PanelScreen {
  void OnCreate() override;
  void OnOpen() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void DressBanners(bool hasTwoPlayers);
  void ShowFighters();
  void ShowSurvivalCounters();
  void ShowRoundWins();
  void ApplyHandSetting();
  void ShowBanner(bool isPlayerWin);

  // At most one of the two banners is raised by a finished round. Between rounds both are inactive
  // and at scale zero.
  Handle<Object> win;
  Handle<Object> lose;
  Handle<LocalizeHelper> titleWin;
  Handle<LocalizeHelper> titleLose;
  Handle<Image> clothWin;
  Handle<Image> clothLose;
  Handle<Object> cheerRed;
  // Four cloths for two banners: DressBanners picks won and lost against the computer, blue and
  // red between two players.
  const Sprite* bannerWon = nullptr;
  const Sprite* bannerLost = nullptr;
  const Sprite* bannerBlue = nullptr;
  const Sprite* bannerRed = nullptr;
  Handle<Button> buttonPause;
  Handle<Button> buttonAttack;
  Handle<Button> buttonJump;
  Handle<ButtonCooldown> buttonCooldownAttack;
  Handle<ButtonCooldown> buttonCooldownJump;
  /// The names, avatars and round wins.
  Handle<Object> holder;
  Handle<Label> textNamePlayer;
  Handle<Label> textNameEnemy;
  // Shown in survival in place of `holder`; OnOpen switches the two together, so exactly one is
  // active.
  Handle<Object> holderSurvival;
  Handle<Label> textRound;
  Handle<Label> textNumberEnemy;
  Handle<Image> avatarPlayer;
  Handle<Image> avatarEnemy;
  // Ticks are lit from the front, so their order here is the order in which wins appear.
  std::vector<Handle<Object>> tickPlayerWin;
  std::vector<Handle<Object>> tickEnemyWin;
  Handle<Object> leftJoystick;
  Handle<Object> rightJoystick;
  YARD_FIELDS(BattlePanel, PanelScreen, win, lose, titleWin, titleLose, clothWin, clothLose,
              cheerRed, bannerWon, bannerLost, bannerBlue, bannerRed, buttonPause, buttonAttack,
              buttonJump, buttonCooldownAttack, buttonCooldownJump, holder, textNamePlayer,
              textNameEnemy, holderSurvival, textRound, textNumberEnemy, avatarPlayer, avatarEnemy,
              tickPlayerWin, tickEnemyWin, leftJoystick, rightJoystick)
};

}  // namespace yard
