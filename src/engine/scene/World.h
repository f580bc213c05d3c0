#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "engine/scene/HookList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Services.h"
#include "engine/scene/System.h"

namespace yard {

class Resources;
class Scheduler;
class Template;

/// Everything that is alive in one run of the game: objects, clocks, systems and services.
class World {
 public:
  World(Resources& resources, uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that was last made or run. Throws when there is none.
  static World& Current();

  Resources& GetResources() const { return resources; }
  Random& GetRandom() { return random; }
  GameTime& Time() { return time; }
  const GameTime& Time() const { return time; }

  // The frame

  /// Runs one frame, `realSeconds` after the last. Throws if a scene cannot be loaded.
  void Frame(double realSeconds);
  bool IsInStep() const { return isInStep; }
  void NotifyPause(bool isPaused);
  /// Gives the systems a turn while the application is paused.
  void NotifyIdle();
  void NotifyQuit();

  // Objects

  Object& CreateObject(std::string name, Object* parent = nullptr);
  /// `setUp` runs after the created hooks and before the enabled hooks.
  Object& Instantiate(const Template& source, Object* parent = nullptr,
                      FunctionRef<void(Object&)> setUp = {});
  /// Builds the template and checks its components without running a hook. Throws on a fault.
  void Check(const Template& source);

  const std::vector<Object*>& Roots() const { return roots; }
  size_t ObjectCount() const { return objects.size(); }
  /// By its path from a root.
  Object* FindObject(std::string_view path) const;

  /// Visits every T on an active object. `visit` must not change the tree.
  template <class T, class Visitor>
  void ForEachActive(const Visitor& visit) const {
    for (const Object* root : roots) VisitActive<T>(*root, visit);
  }

  template <class T>
  T* FindActive() const {
    T* first = nullptr;
    ForEachActive<T>([&](T& component) { first = first ? first : &component; });
    return first;
  }

  // Scenes

  /// At the start of the next frame, replaces every root that is not kept by the children of the
  /// template "Scenes/<name>". Of several requests in one frame, the last holds.
  void LoadScene(std::string_view name) { requestedScene = name; }
  bool IsLoadingScene() const { return requestedScene.has_value(); }
  const std::string& SceneName() const { return sceneName; }
  /// While a scene or the whole world is being destroyed.
  bool IsTearingDown() const { return isTearingDown; }

  // Services

  /// Hands in something from outside, which must outlive the world. Name T to hand in an interface.
  template <class T>
  void Provide(T& service) {
    services.Lend(service);
  }

  /// What was handed in or is in use as a T, or none.
  template <class T>
  T* Find() const {
    return services.Find<T>();
  }

  /// As Find, but throws when there is none.
  template <class T>
  T& Get() const {
    T* service = Find<T>();
    if (!service) Services::ThrowMissing(typeid(T));
    return *service;
  }

  /// This world's own T, made on first use, from the world if it takes one. It outlives all
  /// objects.
  template <class T>
  T& Use() {
    if (T* existing = Find<T>()) return *existing;
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    if constexpr (std::is_base_of_v<System, T>) systems.push_back(made.get());
    return services.Own(std::move(made));
  }

 private:
  friend class Component;
  friend class Object;
  friend class TemplateBuilder;

  template <class T, class Visitor>
  static void VisitActive(const Object& object, const Visitor& visit) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
      if (auto* found = ComponentCast<T>(*component)) visit(*found);
    }
    for (const Object* child : object.Children()) VisitActive<T>(*child, visit);
  }

  void Step();
  void RunSystems(void (System::*turn)());
  void ForEachRunning(FunctionRef<void(Component&)> visit);
  void Enlist(Component& component);
  void StartNewcomers();

  Object& CreateDormant(std::string name, Object* parent);
  /// Runs the created hooks of these trees, then `setUp`, then their enabled hooks.
  static void Wake(const std::vector<Object*>& trees, FunctionRef<void()> setUp);
  void SwitchScene();
  void TearDown(bool includingKept);
  void DestroyDoomed();

  Resources& resources;
  Random random;
  GameTime time;
  /// Scaled seconds that no physics step has covered yet.
  double unsteppedTime = 0;
  bool isInStep = false;
  bool isTearingDown = false;

  Services services;
  std::vector<System*> systems;
  std::unique_ptr<Scheduler> scheduler;

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  std::vector<Object*> doomed;
  std::vector<Component*> componentStack;
  uint64_t nextSequence = 0;

  /// Enabled, and waiting for their first frame.
  std::vector<Component*> newcomers;
  HookList stepHooks{Component::kStepHook, &Component::OnStep};
  HookList frameHooks{Component::kFrameHook, &Component::OnFrame};
  HookList lateHooks{Component::kLateHook, &Component::OnLateFrame};

  std::string sceneName;
  std::optional<std::string> requestedScene;
};

}  // namespace yard
