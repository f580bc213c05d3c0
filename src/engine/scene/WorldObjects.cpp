/*
 * Makes, finds and destroys the world's objects, and swaps scenes. New trees are built dormant and
 * already linked in place; Wake then runs their hooks in phases, so that a whole tree exists
 * before any created hook in it runs. DestroyDoomed works through `doomed`, running the destroyed
 * hooks first and only then unlinking and freeing. SwitchScene joins both halves: it tears the old
 * roots down, then builds and wakes the new ones.
 */
#include "engine/content/Resources.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace yard {

Object& World::CreateDormant(std::string name, Object* parent) {
  Object& object = *objects.emplace_back(std::make_unique<Object>(*this, std::move(name)));
  object.parent = parent;
  object.layer = parent ? parent->layer : Layer::Default;
  object.Siblings().push_back(&object);
  return object;
}

void World::Wake(const std::vector<Object*>& trees, FunctionRef<void()> setUp) {
  for (Object* tree : trees) {
    // Below the root the flag is cleared at once, which leaves a single flag per tree to clear
    // when it is enabled.
    tree->ForEachInTree([&](Object& object) { object.isDormant = &object == tree; });
  }
  const auto create = [](Component& component) { component.Create(); };
  // All trees get their created hooks before the first is enabled, so an enabled hook in one scene
  // root can count on the components of the others.
  for (Object* tree : trees) tree->ForEachComponentNow(create);
  if (setUp) setUp();
  for (Object* tree : trees) {
    tree->isDormant = false;
    tree->ForEachComponentNow(create);  // Those that were added meanwhile.
    tree->UpdateActive();
  }
}

Object& World::CreateObject(std::string name, Object* parent) {
  Object& object = CreateDormant(std::move(name), parent);
  Wake({&object}, {});
  return object;
}

Object& World::Instantiate(const Template& source, Object* parent,
                           FunctionRef<void(Object&)> setUp) {
  Object& object = TemplateBuilder(*this, source).Build(parent);
  Wake({&object}, [&] {
    if (setUp) setUp(object);
  });
  return object;
}

void World::Check(const Template& source) {
  TemplateBuilder(*this, source).Check();
  DestroyDoomed();
}

Object* World::FindObject(std::string_view path) const {
  const size_t slash = path.find('/');
  // Roots may share a name, so one that lacks the rest of the path does not end the search. For
  // "Hud/Score" each root named "Hud" is asked for "Score".
  for (Object* root : roots) {
    if (root->name != path.substr(0, slash)) continue;
    Object* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    if (found) return found;
  }
  return nullptr;
}

void World::SwitchScene() {
  // The request is cleared before loading, so a scene that cannot be loaded throws once and is not
  // tried again in the next frame. Loading comes before the teardown, which leaves the old scene
  // standing in that case.
  const std::string name = std::exchange(requestedScene, std::nullopt).value_or("");
  const auto& scene = resources.Load<Template>("Scenes/" + name);
  TearDown(false);
  sceneName = name;
  unsteppedTime = 0;

  Object& holder = TemplateBuilder(*this, scene).Build(nullptr);
  // A copy, because SetParent changes the holder's own list. The roots must be moved out before
  // the holder is destroyed, or they would go with it.
  const std::vector<Object*> sceneRoots = holder.children;
  for (Object* root : sceneRoots) root->SetParent(nullptr);
  holder.Destroy();
  Wake(sceneRoots, {});
}

void World::TearDown(bool includingKept) {
  isTearingDown = true;
  // A hook may leave a new root behind, so look again until none is left.
  do {
    // Each pass first destroys what the pass before has doomed, so the loop ends only after a pass
    // that found no root to destroy.
    DestroyDoomed();
    for (Object* root : std::vector(roots)) {
      if (includingKept || !root->isKept) root->Destroy();
    }
  } while (!doomed.empty());
  isTearingDown = false;
}

void World::DestroyDoomed() {
  if (doomed.empty()) return scheduler->Sweep();

  // NOLINTNEXTLINE(modernize-loop-convert): a destroyed hook may doom more objects.
  for (size_t i = 0; i < doomed.size(); ++i) {
    doomed[i]->ForEachComponentNow([](Component& component) {
      // Clearing the flag here gives a component one destroyed hook at most, even if its object
      // and an ancestor are both doomed. One that was never created gets none.
      if (std::exchange(component.isCreated, false)) {
        component.Guard([&] { component.OnDestroy(); });
      }
    });
  }
  // Starts only when all the hooks have run, so that they still find every doomed tree linked and
  // alive.
  for (Object* tree : doomed) {
    std::erase(tree->Siblings(), tree);
    tree->ForEachInTree([](Object& object) {
      object.EndLife();
      for (const auto& component : object.components) component->EndLife();
    });
  }
  doomed.clear();

  scheduler->Sweep();
  // Must come before the objects are erased, since the test reads components that those objects
  // own.
  std::erase_if(newcomers, [](const Component* component) { return !component->isRunning; });
  for (HookList* hooks : {&stepHooks, &frameHooks, &lateHooks}) hooks->Sweep();
  std::erase_if(objects, [](const auto& object) { return object->Life().expired(); });
}

}  // namespace yard
