/*
 * Samples both sides after frames that ran physics, and keeps running extremes and counts in a
 * Side for each. The constructor must run early in the round, while the weapon's skill parts are
 * still hidden, because the parts hidden then are the ones it times. Look passes the sample to
 * Watch for the fighters and to WatchShots for the bodies on their attack layers, and Time turns
 * on-and-off samples into runs. AddFigures only writes out what has been gathered.
 */
#include "playtest/fight/FightWatch.h"

#include "battle/Sides.h"
#include "battle/fighter/ShieldAbility.h"
#include "battle/match/BattleManager.h"

namespace yard {
namespace {

constexpr const char* kBubble = "Body/Bubble";

std::string Rounded(double value) { return fmt::format("{:.2f}", value); }

// Only the exact value counts: a head whose position is frozen as well as its rotation is not
// stiff here.
bool IsStiff(const FighterProbe& fighter) {
  return fighter.Part("Head").Require<Body>().GetConstraints() == Constraints::FreezeRotation;
}

}  // namespace

FightWatch::FightWatch(World& world) : world(world) {
  const BattleManager& battle = BattleManager::Instance();
  left.fighter = FighterProbe::Left();
  left.shotLayer = layers::kPlayerAttack;
  right.shotLayer = layers::kEnemyAttack;
  if (battle.hipEnemy && battle.hipEnemy->IsActive()) right.fighter = FighterProbe::Right();
  for (Side* side : {&left, &right}) {
    if (!side->fighter) continue;
    // What the weapon keeps out of sight until it is used.
    Object& weapon = side->fighter->CarriedWeapon();
    // One more than the length of the weapon's path, to pass the separator: with a path of 12
    // characters, the names start at 13.
    const size_t from = weapon.Path().size() + 1;
    weapon.ForEachInTree([&](Object& part) {
      // By its path within the weapon, since parts of one name may be shown apart.
      if (!part.IsActive()) side->spellParts.emplace_back(part, part.Path().substr(from));
    });
    // The first speed is measured from here; without it, the first look would count the way from a
    // default position as movement.
    side->lastHip = side->fighter->Part("Hip").Position();
  }
}

void FightWatch::Look() {
  const int64_t step = world.Time().stepCount;
  // A frame without a physics step would repeat the last sample. One with several steps is sampled
  // once, but durations stay right because they are differences of step numbers.
  if (step == lastStep) return;
  lastStep = step;
  for (Side* side : {&left, &right}) {
    if (side->fighter) Watch(*side, step);
  }
  WatchShots(step);
}

// `since` holds the step at which the present run began, or -1 while off. On at steps 10, 11 and
// 12 and off at 13 gives one run with a longest of 3; on again at 20 makes `times` 2.
void FightWatch::Time(Spell& spell, bool isOn, int64_t step) {
  if (isOn && spell.since < 0) {
    spell.since = step;
    ++spell.times;
  } else if (!isOn && spell.since >= 0) {
    spell.since = -1;
  }
  if (isOn) spell.longest = std::max(spell.longest, step - spell.since + 1);
}

void FightWatch::Watch(Side& side, int64_t step) {
  const FighterProbe& fighter = *side.fighter;
  const Vec2 hip = fighter.Part("Hip").Position();
  side.topSpeed = std::max(side.topSpeed, Distance(hip, side.lastHip) / kStepLength);
  side.lastHip = hip;
  for (const auto& [part, name] : side.spellParts) {
    // A handle whose object is gone is skipped, and its Spell keeps what it had.
    if (part) Time(side.spells[name], part->IsActive(), step);
  }
  fighter.CarriedWeapon().ForEachInTree([&](Object& part) {
    if (part.IsActive() && part.Get<Body>()) {
      side.reach = std::max(side.reach, Distance(part.Position(), hip));
    }
  });
  Time(side.freeze, IsStiff(fighter), step);

  const Object& bubble = fighter.Part(kBubble);
  // A hidden bubble has size 0, so one that comes back smaller counts no wear: sizes 3, 0, 2 add
  // nothing, while 3, 2 adds one.
  const float size = bubble.IsActive() ? bubble.Require<ShieldAbility>().Size() : 0;
  if (bubble.IsActive()) {
    side.bubbleMost = std::max(side.bubbleMost, size);
    side.bubbleLeast = std::min(side.bubbleLeast, size);
    if (size < side.bubbleBefore) ++side.bubbleWear;
  }
  Time(side.spells["Bubble"], bubble.IsActive(), step);
  side.bubbleBefore = size;
}

void FightWatch::WatchShots(int64_t step) {
  // Built anew on each look, so a body that is not seen this time is forgotten. If it comes back
  // later, it counts as a new shot with a new start.
  std::map<const Body*, Shot> seen[2];
  world.ForEachActive<Body>([&](const Body& body) {
    const Object& root = body.GetObject().Root();
    for (int index = 0; index < 2; ++index) {
      Side& side = index == 0 ? left : right;
      const bool isFighter = left.fighter && &root == &left.fighter->Root();
      const bool isOther = right.fighter && &root == &right.fighter->Root();
      // Whatever hangs under either fighter's root is a limb or a carried weapon, not a shot, even
      // on an attack layer.
      if (isFighter || isOther || body.GetObject().GetLayer() != side.shotLayer) continue;
      const Vec2 here = body.Position();
      const auto found = side.shots.find(&body);
      // A new shot has its start and last position here, so its first look adds a distance and
      // speed of 0 and a duration of 1.
      Shot shot = found == side.shots.end() ? Shot{here, here, step} : found->second;
      if (found == side.shots.end()) ++side.shotCount;
      side.farthestShot = std::max(side.farthestShot, Distance(here, shot.start));
      side.fastestShot = std::max(side.fastestShot, Distance(here, shot.last) / kStepLength);
      side.longestShot = std::max(side.longestShot, step - shot.since + 1);
      shot.last = here;
      seen[index][&body] = shot;
    }
  });
  left.shots = std::move(seen[0]);
  right.shots = std::move(seen[1]);
}

void FightWatch::AddSide(const Side& side, const std::string& name, int round,
                         std::vector<Figure>& figures) {
  if (!side.fighter) return;  // The survival enemies, whose parts are nobody's shots.
  const auto add = [&](const std::string& figure, const std::string& value) {
    figures.push_back({round, name, figure, value});
  };
  add("health", Rounded(std::max(side.fighter->Health().currentHealth, 0.0f)));
  add("skills", std::to_string(side.fighter->HeldWeapon().SkillsUsed()));
  add("topSpeed", Rounded(side.topSpeed));
  add("reach", Rounded(side.reach));
  add("freezes", std::to_string(side.freeze.times));
  add("longestFreeze", std::to_string(side.freeze.longest));
  add("smallestBubble", Rounded(side.bubbleLeast));
  add("largestBubble", Rounded(side.bubbleMost));
  add("bubbleWear", std::to_string(side.bubbleWear));
  // In order of name. "Bubble" is listed even if none was raised, because Watch makes its entry on
  // each look.
  for (const auto& [part, spell] : side.spells) {
    add(part + ".times", std::to_string(spell.times));
    add(part + ".longest", std::to_string(spell.longest));
  }
  add("shots", std::to_string(side.shotCount));
  // A side without shots leaves these three out, so in a comparison they appear or vanish as
  // "none".
  if (side.shotCount == 0) return;
  add("farthestShot", Rounded(side.farthestShot));
  add("fastestShot", Rounded(side.fastestShot));
  add("longestShot", std::to_string(side.longestShot));
}

void FightWatch::AddFigures(int round, std::vector<Figure>& figures) const {
  AddSide(left, "left", round, figures);
  AddSide(right, "right", round, figures);
}

}  // namespace yard
