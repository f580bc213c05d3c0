#include "battle/Sides.h"
#include "battle/weapons/electric/FreezingShot.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// The light saber's bolt. It freezes a fighter of the other side, one at a time.
class SaberLightning final : public FreezingShot {
 private:
  void OnTrigger(const Contact& contact) override {
    if (IsFreezing() || !IsOpponent(contact.OtherObject().GetLayer())) return;
    Freeze(contact.OtherObject());
    AudioClipManager::Instance().PlaySound(SoundName::PowerLightSaberEletric);
  }

  bool IsOpponent(Layer struck) const {
    const Layer own = GetObject().GetLayer();
    return (own == layers::kPlayerAttack && struck == layers::kEnemy) ||
           (own == layers::kEnemyAttack && struck == layers::kPlayer);
  }

  YARD_FIELDS(SaberLightning, FreezingShot)
};

YARD_COMPONENT(SaberLightning)

}  // namespace yard
