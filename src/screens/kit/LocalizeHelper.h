#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "localization/LanguageData.h"

namespace yard {

/// `CamelCase` starts every word with a capital.
BOOST_DEFINE_ENUM_CLASS(TextCaseComponent, None, UpperCase, LowerCase, CamelCase)

/// Keeps the label on its object showing a keyed text in the current language.
class LocalizeHelper : public Component {
 public:
  TextCaseComponent caseSelect = TextCaseComponent::None;
  /// When empty, the label's own text is the key.
  std::string key;
  std::string category{kTextCategory};
  YARD_FIELDS(LocalizeHelper, Component, caseSelect, key, category)

  /// Shows another text from now on.
  void SetKey(std::string newKey);
  void OnLocalize();

  void CheckContent() const override;

 private:
  void OnStart() override;
  void OnEnable() override { OnLocalize(); }

  std::string InCase(const std::string& text) const;
};

}  // namespace yard
