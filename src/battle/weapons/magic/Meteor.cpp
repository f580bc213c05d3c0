/*
 * Ticks from its start at a fixed interval and spawns a block on a tick only while `enable` is
 * set, so enabling it doesn't restart the wait.
 */
#include "battle/weapons/magic/Meteor.h"

#include "battle/damage/Spawning.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Meteor)

void Meteor::OnStart() {
  Repeat(fireTime, fireTime, [this] { CreateBlock(); });
}

void Meteor::CreateBlock() {
  if (!enable) return;
  // Normalizing leaves the strength to `force` alone; `xPos` 10 and `height` 20 only set a slope
  // of 1 across to 2 down.
  SpawnFor(*baseCharacterDirection, *blockTemplate,
           {.position = GetObject().Position() + Vec2{0, height},
            .rotation = GetObject().Rotation(),
            .impulse = Vec2{xPos, -height}.Normalized() * force});
}

}  // namespace yard
