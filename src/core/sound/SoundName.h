#pragma once

#include "engine/base/Describe.h"

namespace yard {

/// Every sound and piece of music that the game plays.
BOOST_DEFINE_ENUM_CLASS(SoundName, Hit, HitSword1, HitSword2, HitSword3, Punch1, Punch2, Punch3,
                        PowerSword, PowerLance, PowerShuriken, PowerShurikenUlti, PowerBomb,
                        BombExplosion, PowerBow, Explosion1, PowerHammer, PowerSpear, PowerIce,
                        PowerGunNormal, PowerGunBigShoot, PowerLightSaber, PowerLightSaberEletric,
                        PowerShield, Teleport, PowerGuitar1, PowerGuitar2, PowerGuitar3,
                        ShootBazokaNormal, ShootBazokaSpecial, PowerScepterTeleport,
                        PowerScepterAttack, PowerScepterDefend, Shield, Jump, Menu, Gameplay,
                        PowerBowUltimate, PowerIceCreamShoot, PowerIceCreamHit, PowerKatana,
                        PowerPortalGunShoot)

}  // namespace yard
