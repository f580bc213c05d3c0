// The import of the lucky spin's four tables.

#include "data/import/CSVHelper.h"
#include "data/import/CSVReader.h"
#include "data/tables/ConfigSpinRate.h"
#include "data/tables/ConfigSpinRateTier.h"
#include "data/tables/ConfigSpinRewardCount.h"
#include "data/tables/ConfigSpinRewardTriple.h"

namespace yard {
namespace {

// The `id` column is read twice by the callers, once as the record's own id and once here as the
// item's, which is why the two agree.
BaseItem ReadPrize(const CsvRow& row) { return row.Item("item_type", "id", LetterCase::Any); }

// The lucky spin's innermost level. Only the first row of the group is read, so further rows in it
// add nothing.
ItemRateOrReward ReadSymbol(const CsvRows& group) {
  const CsvRow& row = FirstRow(group, "id_item");
  return {.id = row.Int("id_item"), .number = row.Float("number")};
}

RateSlot ReadOutcome(const CsvRows& group) {
  const CsvRow& row = FirstRow(group, "type_slot");
  return {.slotType = row.Enum<SlotType>("type_slot", LetterCase::Any),
          .rateSlot = row.Float("rate_slot"),
          .itemRateOrRewards = BuildEach(CSVHelper::GetListGroupCSV(group, "id_item"), ReadSymbol)};
}

// The rows nest three deep: a spin's group is split by `type_slot` into outcomes, and each of
// those by `id_item` into symbols. The fields of a spin or an outcome are taken from the first row
// of its group, so values for them on later rows are not looked at.
SpinRate ReadSpin(const CsvRows& group) {
  const CsvRow& row = FirstRow(group, "id");
  return {.id = row.Int("id"),
          .spinType = row.Enum<SpinType>("spin_type", LetterCase::Any),
          .cost = row.Int("cost_spin"),
          .cooldown = row.Int("cooldown"),
          .rateSlot = BuildEach(CSVHelper::GetListGroupCSV(group, "type_slot"), ReadOutcome)};
}

}  // namespace

void ConfigSpinRate::LoadConfig(std::string_view source) {
  spinRates = BuildEach(CSVHelper::GetListGroupCSV(CSVReader::Read(source), "id"), ReadSpin);
}

void ConfigSpinRateTier::LoadConfig(std::string_view source) {
  spinRateTiers = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    return SpinRateTier{.id = row.Int("id"), .name = row.Text("name"), .rate = row.Float("rate")};
  });
}

void ConfigSpinRewardCount::LoadConfig(std::string_view source) {
  // A copy, unlike the references in the group readers: the rows are not kept in a variable, and
  // the row is still needed in the next statement.
  const CsvRow row = FirstRow(CSVReader::Read(source), "id");
  spinRewardCount = {.id = row.Int("id"), .item = ReadPrize(row), .count = row.Int("count")};
}

void ConfigSpinRewardTriple::LoadConfig(std::string_view source) {
  spinRewardTriples = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    return SpinRewardTriple{.id = row.Int("id"), .item = ReadPrize(row)};
  });
}

}  // namespace yard
