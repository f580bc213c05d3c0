/*
 * Checks the spin tables: outcome rates, tier rates and two kinds of rewards. The rates table
 * nests its groups: rows are split by spin, then CheckSpin splits each spin by outcome, and the
 * rows of such a group are its symbols. Weights are checked among outcomes, among symbols and
 * among tiers, so that each draw has something to pick.
 */
#include "bake/tables/Expect.h"
#include "bake/tables/TableChecks.h"
#include "data/import/CSVHelper.h"

namespace yard {
namespace {

constexpr size_t kTiers = 5;
constexpr size_t kSymbols = 5;
constexpr size_t kJackpots = 2;

/// One row for each member of the enumeration, in its order.
template <DescribedEnum Enum>
void ExpectEachMember(const CsvRows& rows, std::string_view column) {
  std::vector<Enum> members;
  ForEachEnumerator<Enum>(
      [&](std::string_view /*name*/, Enum member) { members.push_back(member); });
  ExpectCount(rows, column, members.size());
  // The counts agree by now, so rows[i] exists. Members must also stand in the enumeration's
  // order, so adding or moving one calls for the same change in the table.
  for (size_t i = 0; i < members.size(); ++i) {
    Expect(rows[i].Enum<Enum>(column, LetterCase::Any) == members[i], rows[i], column,
           "must be " + std::string(EnumName(members[i])));
  }
}

void CheckSpin(const CsvRows& rows) {
  ExpectWithin(rows.front(), "cost_spin", 0);
  ExpectWithin(rows.front(), "cooldown", 0);
  const CsvRows outcomes = GroupHeads(rows, "type_slot");
  ExpectEachMember<SlotType>(outcomes, "type_slot");
  ExpectWeights(outcomes, "rate_slot");
  for (const CsvRows& symbols : CSVHelper::GetListGroupCSV(rows, "type_slot")) {
    ExpectCount(symbols, "id_item", kSymbols);
    ExpectNumbered(symbols, "id_item");
    ExpectWeights(symbols, "number");
  }
}

}  // namespace

void CheckSpinRate(const CsvRows& rows, const Catalog& /*catalog*/) {
  ExpectEachMember<SpinType>(GroupHeads(rows, "id"), "spin_type");
  for (const CsvRows& spin : CSVHelper::GetListGroupCSV(rows, "id")) CheckSpin(spin);
}

void CheckSpinRateTier(const CsvRows& rows, const Catalog& /*catalog*/) {
  ExpectCount(rows, "id", kTiers);
  ExpectNumbered(rows, "id");
  ExpectWeights(rows, "rate");
}

void CheckSpinRewardCount(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", 1);
  const CsvRow& row = rows.front();
  // Here id is that of the granted item, not the row's position.
  Expect(catalog.ExpectItem(row, "item_type", "id").itemType == ItemType::Character, row,
         "item_type", "must be Character");
  ExpectWithin(row, "count", 1);
}

void CheckSpinRewardTriple(const CsvRows& rows, const Catalog& catalog) {
  // The id serves twice, as the row's number and as the currency granted, so the two rows grant
  // currencies 0 and 1 in turn.
  ExpectCount(rows, "id", kJackpots);
  ExpectNumbered(rows, "id");
  for (const CsvRow& row : rows) {
    Expect(catalog.ExpectItem(row, "item_type", "id").itemType == ItemType::Money, row, "item_type",
           "must be Money");
  }
}

}  // namespace yard
