#pragma once

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Object.h"

namespace yard {

class Button;
class Label;

/// Switches the game to one language, whose own name it shows.
class UIButtonLanguage : public Component {
 public:
  void Init(const std::string& nameLanguage, SystemLanguage language);

 private:
  void OnCreate() override;
  void Click();
  void UpdateMark();

  Handle<Button> buttonLanguage;
  Handle<Label> textLabel;
  /// Shown while the game is in this language.
  Handle<Object> mark;
  YARD_FIELDS(UIButtonLanguage, Component, buttonLanguage, textLabel, mark)

  SystemLanguage systemLanguage = SystemLanguage::English;
};

}  // namespace yard
