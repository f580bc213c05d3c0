#pragma once

#include <functional>
#include <vector>

#include "data/tables/ConfigStageEnemy.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

/// One stage's button on the story map, with its stars and its boss, if it has one.
class StageElement : public Component {
 public:
  // Shown while it is selected.
  Handle<Object> highlight;
  Handle<Object> iconFight;
  // A boss is red and a mini-boss blue.
  Handle<Object> frameBoss;
  Handle<Image> avatarBoss;
  Handle<Image> flag;
  const Sprite* flagRed = nullptr;
  const Sprite* flagBlue = nullptr;
  Handle<Image> frame;
  const Sprite* frameRed = nullptr;
  const Sprite* frameBlue = nullptr;
  const Sprite* starGrey = nullptr;
  const Sprite* starYellow = nullptr;
  std::vector<Handle<Image>> star;
  Handle<Label> textStage;
  Handle<Button> buttonSelected;
  Handle<Image> face;
  const Sprite* faceWon = nullptr;
  const Sprite* faceNext = nullptr;
  const Sprite* faceLocked = nullptr;
  YARD_FIELDS(StageElement, Component, highlight, iconFight, frameBoss, avatarBoss, flag, flagRed,
              flagBlue, frame, frameRed, frameBlue, starGrey, starYellow, star, textStage,
              buttonSelected, face, faceWon, faceNext, faceLocked)

  /// Empty while the stage cannot be played. Set it before `SetData`.
  std::function<void(StageElement&)> onSelected;

  const StageEnemy& Data() const { return data; }
  void SetData(const StageEnemy& row, int numberStar);
  void SetActiveSelected(bool isActive) const;

 private:
  void OnCreate() override;
  void ShowBoss() const;
  void SetStar(int number) const;
  void Selected();

  StageEnemy data;
};

}  // namespace yard
