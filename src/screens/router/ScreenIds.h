/*
 * Holds the names by which the router shows and hides screens, panels and windows alike. As each
 * name is also that of a template, a rename has to be made in both places.
 */
#pragma once

/// Each is the name of a screen's class and of its template under "Screens/".
namespace yard::ScreenIds {

// Being inline, each constant is one object shared by the source files that include this header.
inline constexpr char LoadingScreenWindow[] = "LoadingScreenWindow";
// UIController shows this panel, the next three and CharacterPanel for the home screen, and hides
// the same five for a battle.
inline constexpr char HomePanel[] = "HomePanel";
inline constexpr char LeftHomePanel[] = "LeftHomePanel";
inline constexpr char RightHomePanel[] = "RightHomePanel";
inline constexpr char TopHomePanel[] = "TopHomePanel";
inline constexpr char CharacterPanel[] = "CharacterPanel";
// Takes the place of RightHomePanel, which returns on closing.
inline constexpr char InventoryPanel[] = "InventoryPanel";
inline constexpr char BattlePanel[] = "BattlePanel";
inline constexpr char VSPanel[] = "VSPanel";
inline constexpr char RegenHealthPanel[] = "RegenHealthPanel";
inline constexpr char EndGameWindow[] = "EndGameWindow";
inline constexpr char SettingsWindow[] = "SettingsWindow";
inline constexpr char PauseWindow[] = "PauseWindow";
inline constexpr char TutorialChooseControlWindow[] = "TutorialChooseControlWindow";
inline constexpr char ReviveWindow[] = "ReviveWindow";
inline constexpr char TryWeaponWindow[] = "TryWeaponWindow";
inline constexpr char ShopWindow[] = "ShopWindow";
inline constexpr char SaleOfferWindow[] = "SaleOfferWindow";
// TopHomePanel is hidden while this is open.
inline constexpr char StoryModeWindow[] = "StoryModeWindow";
inline constexpr char LuckySpinWindow[] = "LuckySpinWindow";
inline constexpr char DailyRewardWindow[] = "DailyRewardWindow";
inline constexpr char RewardProgressWindow[] = "RewardProgressWindow";
// Also used for plain messages, such as the one for a missing network.
inline constexpr char RewardPopup[] = "RewardPopup";
inline constexpr char RewardTutorialWindow[] = "RewardTutorialWindow";
inline constexpr char RankingWindow[] = "RankingWindow";
inline constexpr char SaveFailedPanel[] = "SaveFailedPanel";

}  // namespace yard::ScreenIds
