#include <benchmark/benchmark.h>

#include "Fight.h"
#include "Reference.h"
#include "Timing.h"
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/application/Application.h"
#include "playtest/harness/Arrival.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

constexpr int kPowerGauntlet = 19;
/// The fighters have met, and a screen has come in.
constexpr double kSettlingSeconds = 4;

void ShowFrame(Session& session) {
  session.Frame();
  session.GetApplication().Draw();
  FinishDrawing();
}

/// The game's frames take turns with the reference's, so that a busy machine slows both alike.
void MeasureFrames(benchmark::State& state, const char* counter, Session& session,
                   FunctionRef<void()> prepare = {}) {
  Reference reference;
  ShowFrame(session);
  double total = 0;
  double referenceTotal = 0;
  while (state.KeepRunning()) {
    if (prepare) prepare();
    const double seconds = SecondsFor([&] { ShowFrame(session); });
    state.SetIterationTime(seconds);
    total += seconds;
    referenceTotal += reference.TimeFrame();
  }
  state.counters[counter] = total / referenceTotal;
  state.counters["referenceMs"] = {referenceTotal * 1000, benchmark::Counter::kAvgIterations};
}

void FightFrame(benchmark::State& state) {
  Fight fight({.map = "Ashpit", .left = kPowerGauntlet, .enemies = 20});
  fight.Play(kSettlingSeconds);
  MeasureFrames(state, "frameOverReference", fight.session, [&] { fight.Tend(); });
}

void MenuFrame(benchmark::State& state) {
  Session session;
  StartAtHome(session);
  DataSceneManager::Instance().SetEnemyRandom();
  UIController::Instance().ShowVSPanel();
  session.Wait(kSettlingSeconds);
  MeasureFrames(state, "frameOverReference", session);
}

/// Up to the round's first picture. Each round is on a map drawn at random, as in play.
void RoundLoad(benchmark::State& state) {
  Fight fight({.map = "Crypt", .left = kPowerGauntlet, .right = kPowerGauntlet});
  MeasureFrames(state, "loadOverReference", fight.session,
                [] { GameManager::Instance().LoadScene(SceneName::Gameplay); });
}

BENCHMARK(FightFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RoundLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard
