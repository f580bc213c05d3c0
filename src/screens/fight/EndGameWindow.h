#pragma once

#include "core/events/EndGameProperties.h"
#include "engine/ui/screens/Screen.h"

namespace yard {

class AnimateGold;
class Button;
class Label;
class LocalizeHelper;
class UiSkeleton;

/// Ends every match: shows the result, pays for it, and leads home or on to the next.
class EndGameWindow : public WindowWith<EndGameProperties> {
  void OnCreate() override;
  void OnEnable() override;
  void OnOpen() override;

  int GetFinalGold() const;
  void ShowResult();
  void ShowStars(bool hasPassedStage);
  void ClaimReward();
  void PayTripleGold();
  void Leave();
  void Home();
  void NextGame();

  Handle<Button> buttonHome;
  Handle<Button> buttonReward;
  Handle<Button> buttonNext;
  Handle<Object> win;
  Handle<Object> lose;
  Handle<Label> textScore;
  Handle<Label> textReward;
  Handle<Label> textNumberX3;
  Handle<Label> textNext;
  Handle<AnimateGold> animateGold;
  /// The heading of `win`.
  Handle<LocalizeHelper> title;
  Handle<UiSkeleton> figure;
  /// The stage's stars, shown after a won story match.
  Handle<Object> holderStars;
  std::vector<Handle<Object>> stars;
  YARD_FIELDS(EndGameWindow, WindowScreen, buttonHome, buttonReward, buttonNext, win, lose,
              textScore, textReward, textNumberX3, textNext, animateGold, title, figure,
              holderStars, stars)
};

}  // namespace yard
