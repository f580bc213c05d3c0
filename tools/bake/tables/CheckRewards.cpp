/*
 * Checks the tables that grant things: shop packs, daily logins, reward progress, the tutorial and
 * the rankings. Where one record spans several rows, the rows are grouped, so that the heads can
 * be counted or numbered as records and each group is then checked by itself. Outside the
 * rankings, granted items go through Catalog::ExpectItem, which also returns the item for rules on
 * its type.
 */
#include <algorithm>

#include "bake/tables/Expect.h"
#include "bake/tables/TableChecks.h"
#include "core/profile/UserData.h"
#include "data/import/CSVHelper.h"

namespace yard {
namespace {

constexpr size_t kBoards = 2;

/// An ad pack asks for the ads of its main item, which is redrawn among the items of its kind.
void CheckAdPrice(const CsvRow& mainLine, const Catalog& catalog) {
  const ConfigItemPrice* table = catalog.tables.PriceTable(mainLine.Enum<ItemType>("item_type"));
  Expect(table != nullptr, mainLine, "item_type", "money has no price in ads");
  // Find has an item to return, as CheckPack has already put the main line through ExpectItem.
  Expect(table->Find(mainLine.Int("item_id"))->numberVideos > 0, mainLine, "item_id",
         "this item has no price in ads");
  for (const ItemConfig& item : table->itemConfigs) {
    // A visible item with a cost in gold or gems may be drawn, so it needs an ad price too. One at
    // 500 gold and 0 videos fails the pack; one with both costs at 0 is passed over.
    const bool isForSale = !item.isDisableInventory && (item.costGold > 0 || item.costGem > 0);
    Expect(!isForSale || item.numberVideos > 0, mainLine, "item_type",
           item.name + " may be drawn for this pack, and has no price in ads");
  }
}

void CheckPack(const CsvRows& lines, const Catalog& catalog) {
  const CsvRow& head = lines.front();
  Expect(catalog.texts.Has(head.Text("name")), head, "name", "is not a key of the texts");
  catalog.ExpectTier(head);
  // The first line marked is_main counts, should several be marked.
  const auto mainLine =
      std::ranges::find_if(lines, [](const CsvRow& row) { return row.Bool("is_main"); });
  Expect(mainLine != lines.end(), head, "is_main", "the pack has no main line");

  // A special pack grants none of its lines, so it may list None to show no contents.
  const bool isSpecial = head.Enum<PackSpecial>("pack_special") != PackSpecial::None;
  for (const CsvRow& row : lines) {
    if (isSpecial && row.Enum<ItemType>("item_type") == ItemType::None) continue;
    catalog.ExpectItem(row, "item_type", "item_id");
  }

  if (head.Enum<PackType>("pack_type") == PackType::WatchAds) {
    ExpectWithin(head, "number_videos", 1);
    // This comes before CheckAdPrice because a special pack may have skipped ExpectItem for a None
    // line, and its main line could be that one.
    Expect(!isSpecial, head, "pack_special", "an ad pack grants only its lines");
    CheckAdPrice(*mainLine, catalog);
  }
}

}  // namespace

void CheckShop(const CsvRows& rows, const Catalog& catalog) {
  // Only the head of each pack is numbered, so packs run 0, 1, 2 however many lines each has.
  ExpectNumbered(GroupHeads(rows, "id"), "id");
  for (const CsvRows& lines : CSVHelper::GetListGroupCSV(rows, "id")) CheckPack(lines, catalog);
}

void CheckDailyReward(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", UserData::kLoginDays);
  ExpectNumbered(rows, "id");
  for (const CsvRow& row : rows) catalog.ExpectItem(row, "type", "item_id");
}

void CheckRewardProgress(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", UserData::kProgressSteps);
  ExpectNumbered(rows, "id");
  for (const CsvRow& row : rows) {
    const bool isFree = row.Int("id") == 0;
    Expect(catalog.ExpectItem(row, "type", "item_id").itemType == ItemType::Money, row, "type",
           "must be Money");
    // The two flags must be opposite: step 0 needs is_watch_ads false and a cooldown of at least
    // 1, while later steps need it true and may have a cooldown of 0.
    Expect(row.Bool("is_watch_ads") != isFree, row, "is_watch_ads", "step 0 is free and no other");
    ExpectWithin(row, "cooldown", isFree ? 1 : 0);
  }
}

void CheckRewardTutorial(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "type", 1);
  catalog.ExpectItem(rows.front(), "type", "item_id");
}

void CheckRewardRanking(const CsvRows& rows, const Catalog& /*catalog*/) {
  const CsvRows boards = GroupHeads(rows, "type");
  // Both boards must be there before they are read by index below.
  ExpectCount(boards, "type", kBoards);
  Expect(boards[0].Enum<RankType>("type") != boards[1].Enum<RankType>("type"), boards[1], "type",
         "this board is there twice");
  for (const CsvRows& rewards : CSVHelper::GetListGroupCSV(rows, "type")) {
    ExpectCount(rewards, "id", UserData::kRankRewards);
    // Ids start again from 0 on each board.
    ExpectNumbered(rewards, "id");
  }
  for (const CsvRow& row : rows) {
    ExpectWithin(row, "gold", 0);
    ExpectWithin(row, "gem", 0);
    const auto type = row.Enum<ItemType>("item_type");
    Expect(type == ItemType::Character || type == ItemType::Weapon || type == ItemType::Wing, row,
           "item_type", "must be Character, Weapon or Wing");
  }
}

}  // namespace yard
