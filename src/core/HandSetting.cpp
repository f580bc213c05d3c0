/*
 * Compares the stored number with TwoHand instead of casting it, so a stray number cannot become a
 * value outside the enum.
 */
#include "core/HandSetting.h"

#include "core/NameConstants.h"
#include "engine/platform/Preferences.h"

namespace yard {

SettingHandPlay ReadHandSetting(const Preferences& store) {
  constexpr int kTwoHand = static_cast<int>(SettingHandPlay::TwoHand);
  return store.GetInt(NameConstants::HandSetting) == kTwoHand ? SettingHandPlay::TwoHand
                                                              : SettingHandPlay::OneHand;
}

}  // namespace yard
