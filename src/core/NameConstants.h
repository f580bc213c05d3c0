#pragma once

#include <array>
#include <string_view>

/// Preference keys, and other names that several layers must agree on.
namespace yard::NameConstants {

inline constexpr char UserData[] = "UserData";
inline constexpr char LanguageSetting[] = "LanguageSetting";
/// Holds a `SettingHandPlay`.
inline constexpr char HandSetting[] = "KeyControl";
/// 1 on, 0 off.
inline constexpr char SoundSetting[] = "SoundSetting";
inline constexpr char LeftJoystick[] = "LeftJoystick";
inline constexpr char RightJoystick[] = "RightJoystick";
inline constexpr char NameFolderProject[] = "_BrawlYardChampions";

/// The keys of the preference store, the most needed first.
inline constexpr std::array<std::string_view, 4> PreferenceKeys{UserData, LanguageSetting,
                                                                HandSetting, SoundSetting};

}  // namespace yard::NameConstants
