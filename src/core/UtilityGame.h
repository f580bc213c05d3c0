#pragma once

/// Rules of the game that several layers share.
namespace yard::UtilityGame {

/// Physics steps that a weapon must have been active before its skill can fire.
inline constexpr int CountFirstTimeActive = 200;
inline constexpr int MaxStage = 50;
/// Matches from one try-weapon offer to the next.
inline constexpr int CountTryWeapon = 5;
/// How long the versus panel stays up after the fight scene has loaded.
inline constexpr float VersusSeconds = 1.5f;

}  // namespace yard::UtilityGame
