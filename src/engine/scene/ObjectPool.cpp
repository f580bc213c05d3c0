/*
 * Hands out switched-off instances again instead of making new ones, with one waiting list for
 * each template address. A Pooled component on each instance's root records its template, its
 * starting poses and whether it is idle. Take uses the newest waiting instance or instantiates
 * one; Despawn switches it off and lists it again.
 */
#include "engine/scene/ObjectPool.h"

namespace yard {

/// Room for this many of a template is made at once, rather than as they come back.
constexpr size_t kUsualIdle = 32;

/// Marks an object as the pool's, and remembers how its template posed it.
class ObjectPool::Pooled : public Component {
 public:
  const Template* source = nullptr;
  bool isIdle = false;

  void RememberPoses(Object& root) {
    root.ForEachInTree([this](Object& part) { poses.emplace_back(part, part.LocalPose()); });
  }

  void RestorePoses() const {
    for (const auto& [part, pose] : poses) {
      // A part may have been destroyed or moved out of this tree since its pose was recorded, and
      // is then left alone.
      if (part && part->IsWithin(GetObject())) part->SetLocalPose(pose);
    }
  }

 private:
  std::vector<std::pair<Handle<Object>, Pose>> poses;
};

Handle<Object> ObjectPool::Spawn(const Template& source, Vec2 position, float rotation,
                                 SetUp setUp) {
  return Take(source, nullptr, [&](Object& object) {
    object.SetPositionAndRotation(position, rotation);
    if (setUp) setUp(object);
  });
}

Handle<Object> ObjectPool::Spawn(const Template& source, Object& parent, SetUp setUp) {
  return Take(source, &parent, [&](Object& object) {
    if (setUp) setUp(object);
  });
}

Handle<Object> ObjectPool::Take(const Template& source, Object* parent, SetUp place) {
  if (world.IsTearingDown()) return nullptr;

  std::vector<Handle<Pooled>>& waiting = idle[&source];
  while (!waiting.empty() && !waiting.back()) waiting.pop_back();
  if (waiting.empty()) {
    waiting.reserve(kUsualIdle);
    return world.Instantiate(source, parent, [&](Object& object) {
      object.Add<Pooled>([&](Pooled& pooled) {
        pooled.source = &source;
        // The poses are recorded before place runs, so they are the template's and not those of
        // the first spawn.
        pooled.RememberPoses(object);
      });
      object.SetActive(true);
      place(object);
    });
  }

  Pooled& pooled = *waiting.back();
  waiting.pop_back();
  pooled.isIdle = false;
  Object& object = pooled.GetObject();
  // The object is still switched off here. The parent comes first because place may convert a
  // world position through it, and activation comes last so that hooks see the finished pose.
  object.SetParent(parent);
  pooled.RestorePoses();
  place(object);
  object.SetActive(true);
  return object;
}

void ObjectPool::Despawn(Object& object) {
  auto* pooled = object.Get<Pooled>();
  // The idle flag is set before SetActive, so a second Despawn, even from a hook that runs there,
  // cannot list the object twice.
  const bool isReturning = pooled && !std::exchange(pooled->isIdle, true);
  object.SetActive(false);
  if (!isReturning || world.IsTearingDown()) return;

  // Idle objects wait as roots, so destroying their former parent does not take them along.
  object.SetParent(nullptr);
  std::vector<Handle<Pooled>>& waiting = idle[pooled->source];
  std::erase_if(waiting, [](const Handle<Pooled>& entry) { return !entry; });
  waiting.emplace_back(pooled);
}

}  // namespace yard
