/*
 * Draws weighted random moves until the time is up by the watchdog's count, then goes home. Moves
 * leave notes in a short list, and Play turns any standard exception into a PlaytestFailure that
 * adds the screens in view and those notes. StartForMonkey chooses the profile beforehand, from
 * the seed alone.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include "core/UtilityGame.h"
#include "playtest/harness/Arrival.h"
#include "playtest/monkey/Sights.h"

namespace yard {
namespace {

constexpr size_t kMovesRemembered = 25;
constexpr int64_t kRichGold = 200'000;
constexpr int64_t kRichGems = 3'000;

UserData RichProfile(int stagesWon) {
  UserData profile = ReturningProfile();
  profile.resources = {{ItemType::Money, static_cast<int>(MoneyType::Gold), kRichGold},
                       {ItemType::Money, static_cast<int>(MoneyType::Gem), kRichGems}};
  for (int stage = 1; stage <= stagesWon; ++stage) profile.stageDatas.push_back({stage, 1});
  return profile;
}

}  // namespace

// Weights count relative to their column's sum, 1008 in the menus and 1000 in a match, so Fight is
// 63% of the moves in a match. A weight of 0 rules a move out there.
const Monkey::Move Monkey::kMoves[] = {
    {&Monkey::TapControl, 440, 30}, {&Monkey::DoubleTap, 90, 10}, {&Monkey::TapAnywhere, 40, 30},
    {&Monkey::Drag, 60, 40},        {&Monkey::TurnWheel, 40, 5},  {&Monkey::PushStick, 5, 80},
    {&Monkey::PressKeys, 40, 100},  {&Monkey::Wait, 230, 40},     {&Monkey::Fight, 0, 630},
    {&Monkey::GoHome, 10, 3},       {&Monkey::Minimise, 12, 15},  {&Monkey::Resize, 4, 5},
    {&Monkey::SwitchNetwork, 8, 3}, {&Monkey::ChangeDay, 8, 3},   {&Monkey::BreakAds, 10, 4},
    {&Monkey::Restart, 3, 2},       {&Monkey::StartMatch, 8, 0},
};

void Monkey::Play(double seconds) try {
  for (const double end = watchdog.Seconds() + seconds; watchdog.Seconds() < end;) MakeMove();
  GoHome();
} catch (const std::exception& failure) {
  // A failed restart can leave no game running, and then there are no screens to ask for.
  const auto screens = session.IsRunning() ? ScreensInView(session) : std::vector<std::string>();
  throw PlaytestFailure("{}\nat {:.2f} s, on {}, after:\n{}", failure.what(), watchdog.Seconds(),
                        fmt::join(screens, ", "), fmt::join(lastMoves, "\n"));
}

void Monkey::MakeMove() {
  const bool isInMatch = session.GetWorld().SceneName() == "Gameplay" && !AwaitsAnswer(session);
  const auto weight = isInMatch ? &Move::fightWeight : &Move::menuWeight;
  int total = 0;
  for (const Move& move : kMoves) total += move.*weight;
  int drawn = dice.Range(0, total);
  // Takes weights off the draw until it goes below zero. In the menus 500 less 440 leaves 60, and
  // 60 less 90 is negative, so DoubleTap is made.
  for (const Move& move : kMoves) {
    drawn -= move.*weight;
    if (drawn < 0) return (this->*move.make)();
  }
}

void Monkey::Note(const std::string& move) {
  lastMoves.push_back(fmt::format("{:9.2f} {}", watchdog.Seconds(), move));
  if (lastMoves.size() > kMovesRemembered) lastMoves.pop_front();
}

void StartForMonkey(Session& session, uint64_t seed) {
  enum Start { New, Rich, OwnsAll, Count };
  // Seed 3 gives 0, a new profile, for which nothing is stored; 4 gives a rich one, and 5 a rich
  // one with everything unlocked. It must be stored before the start for the game to find it.
  if (const uint64_t start = seed % Count; start != New) {
    UserData profile = RichProfile(Random(seed).Range(0, UtilityGame::MaxStage + 1));
    profile.isUnlockAllCharacter = profile.isUnlockAllWeapon = start == OwnsAll;
    StoreProfile(session, profile);
  }
  session.Start();
}

}  // namespace yard
