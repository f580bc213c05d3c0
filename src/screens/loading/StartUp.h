#pragma once

namespace yard {

// The steps that bring the game up, in the order in which the loading window takes them.

/// Makes every manager that lives for the whole run, and loads the profile.
void InitManagers();

/// On the very first start: stamps the profile, fills the leaderboards and grants the first items.
void SetUpNewProfile();

/// A player who has unlocked everything also gets what has been added to the game since.
void CheckUnlockAllWeapon();
void CheckUnlockAllCharacter();

/// The saved language, or else the device's if the game has it. Posts no event.
void SetupLanguage();

/// An aid for trying the game out: passes every story stage but the last.
void AddTestStage();

}  // namespace yard
