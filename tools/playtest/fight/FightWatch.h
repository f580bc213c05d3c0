#pragma once

#include <map>

#include "playtest/fight/FightRecord.h"
#include "playtest/fight/FighterProbe.h"

namespace yard {

/// Measures the size of what each side's skills do, from outside: the shots that fly on its side,
/// the parts of its weapon that come and go, its bubble, how fast it moves and how long it is held
/// stiff. Lengths are in arena units and times in physics steps.
class FightWatch {
 public:
  /// Over the round that is running. Without a right fighter, as in survival, only the left.
  explicit FightWatch(World& world);

  /// After each frame; it looks only when a physics step has been run.
  void Look();
  /// Of the round `round`, with the figures of the round itself.
  void AddFigures(int round, std::vector<Figure>& figures) const;

 private:
  /// Of the objects that a weapon shows while its skill runs.
  struct Spell {
    int times = 0;
    int64_t longest = 0;
    int64_t since = -1;
  };

  struct Shot {
    Vec2 start;
    Vec2 last;
    int64_t since = 0;
  };

  struct Side {
    std::optional<FighterProbe> fighter;
    Layer shotLayer;
    std::map<std::string, Spell> spells;
    std::vector<std::pair<Handle<Object>, std::string>> spellParts;
    std::map<const Body*, Shot> shots;
    int shotCount = 0;
    float farthestShot = 0;
    float fastestShot = 0;
    int64_t longestShot = 0;
    float topSpeed = 0;
    float reach = 0;
    Vec2 lastHip;
    Spell freeze;
    float bubbleMost = 0;
    float bubbleLeast = 0;
    int bubbleWear = 0;
    float bubbleBefore = 0;
  };

  void Watch(Side& side, int64_t step);
  void WatchShots(int64_t step);
  static void Time(Spell& spell, bool isOn, int64_t step);
  static void AddSide(const Side& side, const std::string& name, int round,
                      std::vector<Figure>& figures);

  World& world;
  Side left;
  Side right;
  int64_t lastStep = -1;
};

}  // namespace yard
