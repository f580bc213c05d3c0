#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Fight.h"
#include "Timing.h"
#include "engine/application/Application.h"
#include "engine/physics/Physics.h"
#include "services/AdsManager.h"

namespace yard {
namespace {

constexpr double kWarmUpSeconds = 60;
constexpr int kSteps = 3000;

/// Each frame is one step long, so a step is charged with all that the game does but draw.
void MeasureSteps(benchmark::State& state, const FightSetup& setup) {
  Fight fight(setup);
  // The banner is no part of the fight, and each of its slides brings new words.
  AdsManager::Instance().HideBanner();
  fight.Play(kWarmUpSeconds);
  Application& application = fight.session.GetApplication();
  World& world = application.GetWorld();
  const Physics& physics = world.Use<Physics>();

  const double solverBefore = physics.SolverSeconds();
  double total = 0;
  int64_t allocations = 0;
  size_t mostObjects = world.ObjectCount();
  while (state.KeepRunning()) {
    fight.Tend();
    const int64_t before = AllocationCount();
    const double seconds = SecondsFor([&] { application.Frame(kStepLength); });
    // With more objects than ever before, a pool was not warm yet.
    if (world.ObjectCount() <= mostObjects) allocations += AllocationCount() - before;
    mostObjects = std::max(mostObjects, world.ObjectCount());
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["stepOverPhysics"] = total / (physics.SolverSeconds() - solverBefore);
  state.counters["allocationsPerStep"] = {static_cast<double>(allocations),
                                          benchmark::Counter::kAvgIterations};
}

void DuelStep(benchmark::State& state) {
  MeasureSteps(state, {.map = "Lawn", .left = 0, .right = 3});
}

void SurvivalStep(benchmark::State& state) {
  MeasureSteps(state, {.map = "Cellar", .left = 0, .enemies = 20});
}

BENCHMARK(DuelStep)->UseManualTime()->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(SurvivalStep)->UseManualTime()->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yard
