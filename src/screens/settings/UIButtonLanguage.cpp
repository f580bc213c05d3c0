/*
 * Sets up one language button, applies its language on a click and keeps its mark current. Every
 * button listens for ChangeLanguage, so a click on one also clears the mark of the one chosen
 * before.
 */
#include "screens/settings/UIButtonLanguage.h"

#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "localization/Locale.h"
#include "localization/Localization.h"

namespace yard {

YARD_COMPONENT(UIButtonLanguage)

void UIButtonLanguage::Init(const std::string& nameLanguage, SystemLanguage language) {
  systemLanguage = language;
  textLabel->text = nameLanguage;
  // The label gets the culture name of the language it displays, not that of the game's current
  // one.
  textLabel->language = Locale::GetCultureInfoByLanguage(language).name;
  UpdateMark();
}

void UIButtonLanguage::OnCreate() {
  buttonLanguage->AddListener([this] { Click(); });
  RegisterListener(*this, EventID::ChangeLanguage, [this] { UpdateMark(); });
}

void UIButtonLanguage::Click() {
  Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(systemLanguage));
  // Posted after the culture is set, because UpdateMark compares against the current culture and
  // would otherwise mark the old language.
  PostEvent(*this, EventID::ChangeLanguage);
  GetWorld().Get<Preferences>().SetString(NameConstants::LanguageSetting,
                                          std::string(EnumName(systemLanguage)));
}

void UIButtonLanguage::UpdateMark() {
  mark->SetActive(Localization::Current().LocalCultureInfo() ==
                  Locale::GetCultureInfoByLanguage(systemLanguage));
}

}  // namespace yard
