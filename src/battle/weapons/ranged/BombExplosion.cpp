/*
 * A contact only moves the fuse on; the blast itself comes from the object being disabled,
 * whatever disables it.
 */
#include "battle/Sides.h"
#include "battle/damage/Spawning.h"
#include "battle/props/Lifetimes.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"
#include "engine/scene/World.h"

namespace yard {

/// Explodes when its object goes. Touching anything but the ground burns its fuse faster.
class BombExplosion final : public Component {
  static constexpr int kFuseFactor = 3;

  void OnContact(const Contact& contact) override {
    const Object& other = contact.OtherObject();
    if (other.GetLayer() == layers::kGround && other.tag == tags::kGround) return;
    auto& fuse = GetObject().Require<DestroyInTime>();
    // A `time` of 20 out of 100 becomes 60 at one touch, and the next touch is capped at 100. A
    // `time` of 0 stays 0.
    fuse.time = std::min(fuse.time * kFuseFactor, fuse.timeToDestroy);
  }

  void OnDisable() override {
    // Tearing down the world disables objects too, and that must not set off sounds or spawn
    // effects.
    if (GetWorld().IsTearingDown()) return;
    AudioClipManager::Instance().PlaySound(SoundName::BombExplosion);
    BurstFrom(GetObject(), explosionTemplate);
  }

  const Template* explosionTemplate = nullptr;
  YARD_FIELDS(BombExplosion, Component, explosionTemplate)
};

YARD_COMPONENT(BombExplosion)

}  // namespace yard
