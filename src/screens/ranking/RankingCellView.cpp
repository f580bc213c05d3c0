/*
 * Fills a leaderboard row with a name, avatars, a place and battle figures. The optional parts are
 * switched both on and off, so a cell that is given another row shows none left over from the old
 * one.
 */
#include "screens/ranking/RankingCellView.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "screens/kit/PriceRow.h"

namespace yard {
namespace {

/// In whole percent, rounded down.
int64_t WinRate(const RankData& row) {
  // Multiplied before dividing, and in 64 bits: 2 wins in 3 battles give 200 / 3 = 66. Without
  // battles the rate is 0, which avoids a division by zero.
  return row.numberBattle > 0 ? int64_t{100} * row.numberWin / row.numberBattle : 0;
}

}  // namespace

YARD_COMPONENT(RankingCellView)

void RankingCellView::SetData(const RankData& row, RankType tab) {
  // Names are shown as stored, the player's own "You" too, in every language.
  textName->text = row.IsOwn() ? fmt::format("<color=yellow>{}</color>", row.name) : row.name;
  ownMark->SetActive(row.IsOwn());

  iconHero->sprite = PriceRow(ItemType::Character, row.heroId).avatar;
  iconWeapon->sprite = PriceRow(ItemType::Weapon, row.weaponId).avatar;

  const bool hasMedal = row.rank <= std::ssize(rankTop3);
  textRank->text = std::to_string(row.rank);
  textRank->GetObject().SetActive(!hasMedal);
  iconRank->GetObject().SetActive(hasMedal);
  // Ranks count from 1: with three medals, rank 1 takes index 0, and rank 4 shows its number
  // instead.
  if (hasMedal) iconRank->sprite = rankTop3.at(row.rank - 1);

  textBattle->text = tab == RankType::Survival ? std::to_string(row.numberBattle)
                                               : fmt::format("{}%", WinRate(row));
  textNumberWin->text = std::to_string(row.numberWin);
}

}  // namespace yard
