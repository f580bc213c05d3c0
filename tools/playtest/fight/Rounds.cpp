/*
 * Forces a fight to a chosen result while leaving the last hit to the game. PlayRound first has
 * AwaitRound wait for a running round, then rewrites both health bars whenever the session asks
 * whether the round is over, so the next blow on the loser decides it. Both give up with a
 * PlaytestFailure once their time limit passes.
 */
#include "playtest/fight/Rounds.h"

#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/NameConstants.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/fight/StickBot.h"
#include "playtest/harness/AdViewer.h"
#include "playtest/harness/Session.h"
#include "screens/router/ScreenIds.h"

namespace yard {
namespace {

constexpr double kPatienceSeconds = 15;
constexpr double kLongestRoundSeconds = 120;
constexpr int kBotLevel = 8;
/// More than any run of hits takes in one frame.
constexpr float kEndlessHealth = 1000;
constexpr float kLastBreath = 0.001f;

}  // namespace

void AwaitRound(Session& session) {
  const auto hasBegun = [&] {
    const BattleManager* battle = BattleManager::TryInstance();
    return battle && !battle->IsRoundOver() && !session.Find(ScreenIds::VSPanel) &&
           !session.Find(ScreenIds::RegenHealthPanel);
  };
  AdViewer(session).Dismiss();
  if (!session.WaitUntil(hasBegun, kPatienceSeconds)) throw PlaytestFailure("no round begins");
}

void PlayRound(Session& session, bool isToWin) {
  AwaitRound(session);
  const BattleManager& battle = BattleManager::Instance();
  HealthBar& winner = *(isToWin ? battle.healthPlayer : battle.healthEnemy);
  HealthBar& loser = *(isToWin ? battle.healthEnemy : battle.healthPlayer);
  // Survival enemies can fell themselves on a weapon that is only held still.
  const bool isSurvival = DataSceneManager::Instance().modePlay == ModePlay::Survival;
  // Kept so that the winner does not carry kEndlessHealth beyond this round.
  const float winnerHealth = winner.currentHealth;
  StickBot bot(session, kBotLevel, session.GetWorld().Time().frameCount);
  // Does the work of the round besides testing for its end, so it has to be called again and
  // again. The test comes first, so a finished round's health is not overwritten.
  const auto isOver = [&] {
    if (battle.IsRoundOver()) return true;
    winner.currentHealth = kEndlessHealth;
    loser.currentHealth = kLastBreath;
    if (!isToWin && isSurvival) FighterProbe::Left().Part("Weapons").SetActive(false);
    if (isToWin) bot.Play();
    return false;
  };
  const bool hasEnded = session.WaitUntil(isOver, kLongestRoundSeconds);
  // Comes before the throws below, so a failed round does not leave the stick held.
  Hands(session).ReleaseStick(NameConstants::LeftJoystick);
  if (!hasEnded) throw PlaytestFailure("nobody lands a blow");
  if (battle.isWin != isToWin) throw PlaytestFailure("the wrong side won");
  winner.currentHealth = winnerHealth;
  session.Frame();
}

}  // namespace yard
