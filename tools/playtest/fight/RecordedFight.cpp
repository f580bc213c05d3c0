/*
 * Plays the rounds of a FightPlan in one Arena and returns their figures. For each round it arms
 * the sides by weapon name, has PlayDuelRound run it while a FightWatch looks on after each frame,
 * and adds the round's own figures and then the watch's. The rounds share the arena and its match
 * record, so their order matters, above all in survival, where one wave leads to the next.
 */
#include "playtest/fight/RecordedFight.h"

#include "battle/match/BattleManager.h"
#include "data/tables/ConfigWeaponStats.h"
#include "playtest/fight/Duel.h"
#include "playtest/fight/FightWatch.h"
#include "playtest/harness/VirtualPads.h"

namespace yard {
namespace {

/// Weapon ids by the names of the weapons that a fighter carries.
std::map<std::string, int, std::less<>> WeaponIds() {
  std::map<std::string, int, std::less<>> ids;
  for (const Object* carried : FighterProbe::Left().Part("Weapons").Children()) {
    if (const auto* weapon = carried->GetInChildren<Weapon>()) {
      ids[carried->name] = weapon->GetWeaponStats().id;
    }
  }
  return ids;
}

int IdOf(const std::map<std::string, int, std::less<>>& ids, const std::string& name) {
  const auto found = ids.find(name);
  if (found == ids.end()) throw PlaytestFailure("there is no weapon {}", name);
  return found->second;
}

}  // namespace

std::vector<Figure> PlayFight(const FightPlan& plan) {
  Arena arena(plan.setup);
  // Only once the Arena stands, since the names and ids are read off the left fighter of a running
  // round.
  const auto ids = WeaponIds();
  const bool isSurvival = plan.setup.mode == ModePlay::Survival;
  const DuelRules rules{.longestRound = plan.longestRound,
                        .botsOnPads = plan.setup.mode == ModePlay::TwoPlayer};
  for (int pad = 1; rules.botsOnPads && pad <= VirtualPads::kCount; ++pad) {
    arena.session.Pads().Plug(pad);
  }
  std::vector<Figure> figures;
  for (size_t index = 0; index < plan.rounds.size(); ++index) {
    const auto& [left, right] = plan.rounds[index];
    // Survival passes 0 without looking up the right name, so a word there that names no weapon
    // does not throw.
    arena.Arm(IdOf(ids, left), isSurvival ? 0 : IdOf(ids, right));
    const int round = static_cast<int>(index) + 1;
    std::optional<FightWatch> watch;
    // Taken before PlayDuelRound reloads the scene, so the figure includes any step of the
    // reload's own first frame.
    const int64_t start = arena.GetWorld().Time().stepCount;
    const DuelRound played = PlayDuelRound(arena, rules, [&](double) {
      // Made in the first callback, because PlayDuelRound reloads the scene before its loop, and a
      // watch made ahead of the call would hold the fighters of the round before. If no frame is
      // played, as with a longest round of 0, there is no watch and its figures are left out.
      if (!watch) watch.emplace(arena.GetWorld());
      watch->Look();
    });
    figures.push_back({round, "round", "winner", played.winner});
    figures.push_back({round, "round", "endedBy", played.endedBy});
    figures.push_back(
        {round, "round", "steps", std::to_string(arena.GetWorld().Time().stepCount - start)});
    if (watch) watch->AddFigures(round, figures);
    if (isSurvival) {
      const DataSceneManager& match = DataSceneManager::Instance();
      figures.push_back({round, "round", "wave", std::to_string(match.roundSurvival)});
      figures.push_back({round, "round", "felled", std::to_string(match.NumberEnemyKill())});
      // As the display does after the banner: a won wave brings on the next, with the health left.
      if (played.winner != "none") BattleManager::Instance().CheckEndGame();
    }
  }
  return figures;
}

}  // namespace yard
