#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace yard {
namespace {

/// After a stall the game skips ahead by no more than this many seconds.
constexpr double kLongestFrame = 0.1;
/// Lets a frame of exactly one step's length, rounded either way, run exactly one step.
constexpr double kStepRounding = 1e-7;

World* current = nullptr;

}  // namespace

World::World(Resources& resources, uint64_t seed)
    : resources(resources), random(seed), scheduler(std::make_unique<Scheduler>(time)) {
  current = this;
}

World::~World() {
  World* const other = current == this ? nullptr : current;
  current = this;
  TearDown(true);
  services.Clear();
  current = other;
}

World& World::Current() {
  if (!current) throw std::logic_error("no world is running");
  return *current;
}

void World::Frame(double realSeconds) {
  current = this;
  const double scaledSeconds = time.isHeld ? 0 : std::min(realSeconds, kLongestFrame) * time.scale;
  ++time.frameCount;
  time.realFrameTime = static_cast<float>(realSeconds);
  time.realNow += realSeconds;
  time.frameTime = static_cast<float>(scaledSeconds);
  const double before = time.now;
  time.now += scaledSeconds;

  if (requestedScene) SwitchScene();
  StartNewcomers();
  RunSystems(&System::OnInput);
  // A pause holds from its own frame on: nothing that was about to come due may happen over it.
  if (time.scale == 0 || time.isHeld) {
    time.now = before;
    time.frameTime = 0;
  }

  // Input or a contact may stop time in the middle of the frame.
  unsteppedTime += scaledSeconds;
  while (unsteppedTime + kStepRounding >= kStepLength && time.scale > 0 && !time.isHeld) {
    unsteppedTime -= kStepLength;
    Step();
  }
  unsteppedTime = std::clamp(unsteppedTime, 0.0, double{kStepLength});
  time.stepFraction = static_cast<float>(unsteppedTime / kStepLength);

  StartNewcomers();
  frameHooks.Run();
  scheduler->Run();
  StartNewcomers();
  RunSystems(&System::OnAnimate);
  StartNewcomers();
  lateHooks.Run();
  DestroyDoomed();
}

void World::Step() {
  StartNewcomers();
  ++time.stepCount;
  isInStep = true;
  stepHooks.Run();
  RunSystems(&System::OnStep);
  isInStep = false;
}

void World::RunSystems(void (System::*turn)()) {
  // NOLINTNEXTLINE(modernize-loop-convert): a system's turn may bring another into use.
  for (size_t i = 0; i < systems.size(); ++i) {
    try {
      (systems[i]->*turn)();
    } catch (const std::exception& error) {
      LogError("{}", error.what());
    }
  }
}

void World::NotifyPause(bool isPaused) {
  ForEachRunning([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::NotifyIdle() { RunSystems(&System::OnIdle); }

void World::NotifyQuit() {
  ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void World::ForEachRunning(FunctionRef<void(Component&)> visit) {
  current = this;
  for (Object* root : std::vector(roots)) {
    root->ForEachComponentNow([&](Component& component) {
      if (component.isRunning) component.Guard([&] { visit(component); });
    });
  }
}

void World::Enlist(Component& component) {
  if (!component.isStarted) {
    newcomers.push_back(&component);
    return;
  }
  for (HookList* hooks : {&stepHooks, &frameHooks, &lateHooks}) hooks->Add(component);
}

void World::StartNewcomers() {
  // A first frame may switch more components on; they start in a round of their own.
  while (!newcomers.empty()) {
    const auto count = static_cast<std::ptrdiff_t>(newcomers.size());
    std::sort(newcomers.begin(), newcomers.end(),
              [](const Component* a, const Component* b) { return a->sequence < b->sequence; });
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      Component& component = *newcomers[i];
      if (!component.isRunning || std::exchange(component.isStarted, true)) continue;
      Enlist(component);
      component.Guard([&] { component.OnStart(); });
    }
    newcomers.erase(newcomers.begin(), newcomers.begin() + count);
  }
}

}  // namespace yard
