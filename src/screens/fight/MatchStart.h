#pragma once

// The steps that the screens share when they start a match.

namespace yard {

/// Puts player one's saved loadout in the match record.
void SetPlayerFromProfile();

/// Loads the fight behind the versus panel. As that closes, a match that `mayOfferWeapons` is
/// counted, which now and then brings the try-weapon offer.
void StartFight(bool mayOfferWeapons);

}  // namespace yard
