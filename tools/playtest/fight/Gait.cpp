/*
 * Measures how a fighter with a given weapon stands, runs, jumps and hovers. Each trial goes
 * through Begin, which reloads the arena, switches the opponent off, places the hip and lets the
 * fighter settle; after that the trial gives its input and Watch runs the physics. All trials
 * share one Arena and one Gait, so maxJointGap covers them all, settling included.
 */
#include "playtest/fight/Gait.h"

#include "core/NameConstants.h"
#include "engine/scene/World.h"
#include "playtest/fight/Arena.h"

namespace yard {
namespace {

/// Lets the fighter drop from where it hangs at the start, and settle.
constexpr double kSettleSeconds = 3.5;
/// Leaves the length of the floor to run along.
constexpr float kRunUpX = 18;

/// Each trial is a fresh round. With two hands, neither a hold nor a let-go sets anything off.
class GaitTrials {
 public:
  GaitTrials(int weapon, uint64_t seed)
      : arena({.left = weapon, .hands = SettingHandPlay::TwoHand, .seed = seed}) {}

  Gait Measure() {
    Rest();
    gait.runRight = Run(1);
    gait.runLeft = Run(-1);

    Begin(0);
    FighterProbe::Left().Controller().Jump();
    gait.jumpHeight = Rise(2);

    Begin(0);
    arena.hands.PushStick(NameConstants::LeftJoystick, {0, 1});
    gait.hoverHeight = Rise(8);
    return gait;
  }

 private:
  static Vec2 Where(std::string_view part) { return FighterProbe::Left().Part(part).Position(); }

  void Begin(float x) {
    arena.hands.ReleaseStick(NameConstants::LeftJoystick);
    arena.Reload();
    FighterProbe::Right().Root().SetActive(false);
    FighterProbe::Left().MoveHipTo({x, Where("Hip").y});
    // Taken before the fighter settles, as the full height that Rest divides by.
    uprightHead = Where("Head").y;
    Watch(kSettleSeconds);
  }

  void Watch(double seconds, FunctionRef<void()> eachStep = {}) {
    for (int64_t step = std::lround(seconds / kStepLength); step > 0; --step) {
      arena.Steps(1);
      gait.maxJointGap = std::max(gait.maxJointGap, FighterProbe::Left().JointGap());
      if (eachStep) eachStep();
    }
  }

  void Rest() {
    Begin(0);
    const float startX = Where("Hip").x;
    // Starts at the upright share and can only fall: a head that sinks from 4 to 3 gives 0.75.
    gait.restHeight = 1;
    Watch(10, [&] {
      gait.restHeight = std::min(gait.restHeight, Where("Head").y / uprightHead);
      gait.restDrift = std::max(gait.restDrift, std::abs(Where("Hip").x - startX));
    });
  }

  float Run(float way) {
    constexpr float kTimedSeconds = 2.4f;
    // A run to the right starts at x -18 and one to the left at 18, so both have the floor ahead
    // of them.
    Begin(-way * kRunUpX);
    arena.hands.PushStick(NameConstants::LeftJoystick, {way, 0});
    // Time to get up to speed, which is left out of the average.
    Watch(1);
    const float startX = Where("Hip").x;
    Watch(kTimedSeconds);
    // `way` makes progress in the asked direction positive: running left from 6 to -6 gives 12 /
    // 2.4 = 5 units a second.
    return (Where("Hip").x - startX) * way / kTimedSeconds;
  }

  float Rise(double seconds) {
    const float startY = Where("Hip").y;
    // Starts at the settled height, so a hip that only sinks gives a rise of 0.
    float highest = startY;
    Watch(seconds, [&] { highest = std::max(highest, Where("Hip").y); });
    return highest - startY;
  }

  Arena arena;
  Gait gait;
  float uprightHead = 0;
};

}  // namespace

Gait MeasureGait(int weapon, uint64_t seed) { return GaitTrials(weapon, seed).Measure(); }

}  // namespace yard
