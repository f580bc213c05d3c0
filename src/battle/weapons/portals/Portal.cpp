#include "battle/Countdown.h"
#include "battle/Sides.h"
#include "battle/props/Teleportable.h"
#include "battle/weapons/Passage.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

/// One of a pair of portals. While both are open, a fighter or a `Teleportable` object that enters
/// it comes out of the other.
class Portal final : public Component {
 private:
  static constexpr int kGuardSteps = 150;
  static constexpr int kPassageSteps = 10;

  void OnEnable() override { timeRecall = time = 0; }

  void OnDisable() override {
    passage.End();
    timeUndo = 0;
  }

  void OnStep() override {
    if (timeRecall > 0) --timeRecall;
    if (++time >= timeToDestroy && timeUndo == 0) return GetObject().SetActive(false);
    if (timeUndo > 1) passage.KeepOutOfScenery();
    if (CountDown(timeUndo)) passage.End();
  }

  void OnTrigger(const Contact& contact) override {
    if (timeRecall != 0 || timeUndo != 0 || !otherPortal->IsRunning()) return;
    Object& entrant = contact.OtherObject();
    if (entrant.Get<Teleportable>()) {
      entrant.Teleport(Exit());
      otherPortal->timeRecall = kGuardSteps;
    } else if (layers::kFighters.Contains(entrant.GetLayer()) && entrant.Parent()) {
      Carry(*entrant.Parent());
    }
  }

  void Carry(Object& fighter) {
    const Vec2 here = GetObject().Position();
    timeRecall = otherPortal->timeRecall = kGuardSteps;
    timeUndo = kPassageSteps;
    passage.Begin(fighter);
    passage.LockRotations();
    passage.Move(Exit() - here, Exit());

    AudioClipManager::Instance().PlaySound(SoundName::Teleport);
    for (const Vec2 end : {here, Exit()}) GetWorld().Use<ObjectPool>().Spawn(*flash, end);
  }

  Vec2 Exit() const { return otherPortal->GetObject().Position(); }

  Handle<Portal> otherPortal;
  /// Its lifetime in steps.
  int timeToDestroy = 0;
  /// Shown at both ends when a fighter goes through.
  const Template* flash = nullptr;
  YARD_FIELDS(Portal, Component, otherPortal, timeToDestroy, flash)

  /// Steps since it opened, until it lets anything in again, and left of a fighter's passage.
  int time = 0;
  int timeRecall = 0;
  int timeUndo = 0;
  Passage passage;
};

YARD_COMPONENT(Portal)

}  // namespace yard
