#pragma once

// What taking a pack gives the player. Each grant ends with the reward popup, and saves.

namespace yard {

struct PackShopData;

/// Grants what the pack's special kind stands for, or else its contents.
void BuyPack(const PackShopData& pack);

/// The ads that complete an ad pack: as many as unlock its main item.
int GetNumberVideo(const PackShopData& pack);
int GetNumberVideoWatched(const PackShopData& pack);

/// Grants an ad pack's contents and redraws the main item of the shop's pack with its id, or counts
/// the pack off if none is left.
void CompleteAdPack(const PackShopData& pack);

}  // namespace yard
