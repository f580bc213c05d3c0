/*
 * Looks up a key in a category and writes the text, in the chosen case, on the label of the same
 * object. OnLocalize does the work for start, enabling, a new key and a change of language.
 */
#include "screens/kit/LocalizeHelper.h"

#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "localization/Localization.h"

namespace yard {

YARD_COMPONENT(LocalizeHelper)

void LocalizeHelper::OnStart() {
  OnLocalize();
  RegisterListener(*this, EventID::ChangeLanguage, [this] { OnLocalize(); });
}

void LocalizeHelper::SetKey(std::string newKey) {
  key = std::move(newKey);
  OnLocalize();
}

void LocalizeHelper::OnLocalize() {
  auto& label = GetObject().Require<Label>();
  // The label's text is kept as the key before it is overwritten, so that later languages can
  // still look it up.
  if (key.empty()) key = label.text;
  if (key.empty()) return;
  const std::string text = Localization::Current().Get(category, key);
  // A missing text shows its key, as "#menu_play" for play in menu, with no change of case.
  label.text = text.empty() ? fmt::format("#{}_{}", category, key) : InCase(text);
}

std::string LocalizeHelper::InCase(const std::string& text) const {
  const CultureInfo& culture = Localization::Current().LocalCultureInfo();
  switch (caseSelect) {
    case TextCaseComponent::UpperCase:
      return culture.ToUpper(text);
    case TextCaseComponent::LowerCase:
      return culture.ToLower(text);
    case TextCaseComponent::CamelCase:
      return culture.ToTitle(text);
    case TextCaseComponent::None:
      break;
  }
  return text;
}

void LocalizeHelper::CheckContent() const {
  const std::string& text = GetObject().Require<Label>().text;
  const std::string& wanted = key.empty() ? text : key;
  // An empty label without a key passes, as OnLocalize leaves it alone.
  if (!wanted.empty() &&
      !GetWorld().Use<Localization>().localizeProvider.HasKey(category, wanted)) {
    throw ContentError("there is no text \"{}\"", wanted);
  }
}

}  // namespace yard
