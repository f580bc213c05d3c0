// Playing rounds, and what the match record holds.

#include <map>

#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "data/tables/ConfigWeaponStats.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/fight/Rounds.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

// `begins` and `hurt` return at once; `win` and `lose` share PlayRound, which is told the outcome
// wanted.
void Round(Playthrough& play, Words& words) {
  if (words.Take("begins")) return AwaitRound(play.session);
  if (words.Take("hurt")) return BattleManager::Instance().ReduceHealth(true, words.Number());
  const bool isToWin = words.Take("win");
  if (!isToWin && !words.Take("lose")) throw PlaytestFailure("begins, win or lose must follow");
  PlayRound(play.session, isToWin);
}

Finding MatchHolds(Playthrough& play, Words& words) {
  const DataSceneManager& match = DataSceneManager::Instance();
  // Built anew at each call, so that the retries of `wait until` see current values. The figures
  // become doubles, so that one Compare serves them all.
  const std::map<std::string, double> figures = {
      {"stage", match.stagePlay},          {"playerWins", match.numberPlayerWin},
      {"enemyWins", match.numberEnemyWin}, {"round", match.roundSurvival},
      {"health", match.currentHpSurvival}, {"timeScale", play.session.GetWorld().Time().scale}};
  const auto figure = figures.find(words.Text());
  // Throws instead of returning a Finding that does not hold: `not` would turn that into a pass,
  // and a misspelt name would go unnoticed.
  if (figure == figures.end()) throw PlaytestFailure("a match has no such figure");
  return {words.Compare(figure->second), fmt::format("it is {}", figure->second)};
}

Finding HoldsWeapon(Playthrough& /*play*/, Words& words) {
  // Left is the player's fighter, as in SkillsUsed.
  const int id = FighterProbe::Left().HeldWeapon().GetWeaponStats().id;
  return {words.Compare(id), fmt::format("it is weapon {}", id)};
}

Finding SkillsUsed(Playthrough& /*play*/, Words& words) {
  const bool isPlayer = words.Take("player");
  // From here on a false isPlayer means `enemy`, the fighter on the right. `skills enemy = 0`
  // holds while that fighter's weapon counts no use.
  if (!isPlayer && !words.Take("enemy")) throw PlaytestFailure("player or enemy must follow");
  const int skills =
      (isPlayer ? FighterProbe::Left() : FighterProbe::Right()).HeldWeapon().SkillsUsed();
  return {words.Compare(skills), fmt::format("it has been fired {} times", skills)};
}

/// The cards between survival rounds are drawn at random, so a scenario cannot name one.
void TapFirstCard(Playthrough& play, Words& /*words*/) {
  for (const Object* card : play.session.Get("RegenHealthPanel/Options").Children()) {
    // Goes by the order of the children and passes over inactive ones: if the first of three is
    // inactive and the second is not, the second is tapped and the third is not looked at.
    if (card->IsActive()) return play.hands.Tap(*card);
  }
  throw PlaytestFailure("no card is on offer");
}

const Command kBonus("bonus", "takes the first that is on offer in survival", TapFirstCard);
const Command kRound("round",
                     "begins (waits for the next) | win (a bot works the stick) | lose (by "
                     "standing still) | hurt DAMAGE (the player)",
                     Round);
const Expectation kMatch("match", "stage|playerWins|enemyWins|round|health|timeScale COMPARISON",
                         MatchHolds);
const Expectation kSkills("skills",
                          "player|enemy COMPARISON: how often the weapon fired this round",
                          SkillsUsed);
const Expectation kWeapon("weapon", "COMPARISON: the id of the one that the player holds",
                          HoldsWeapon);

}  // namespace
}  // namespace yard
