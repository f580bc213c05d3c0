/*
 * Feeds spoilt comma-separated texts to the table importers and to CsvReader, and accepts two
 * outcomes: a normal return or a CsvError. Both tests hand Fuzz a sample and a plain function that
 * reads it. Each repeat mutates the sample afresh, so changes do not pile up from one repeat to
 * the next.
 */
#include <gtest/gtest.h>

#include "data/ConfigTables.h"
#include "data/csvtools/CsvReader.h"
#include "data/import/CSVReader.h"
#include "data/import/Configs.h"
#include "endurance/Mutator.h"
#include "endurance/Repeats.h"
#include "support/Folders.h"

namespace yard {
namespace {

/// Each spoilt text must be read, or refused with the place of its fault.
void Fuzz(const std::string& sample, void (*read)(std::string_view), int repeats) {
  // Without this check a sample that is refused from the start would pass, as a CsvError below
  // counts as success.
  ASSERT_NO_THROW(read(sample)) << sample;
  // The seed comes from the sample, so a failure comes back on the next run while the sample is
  // unchanged.
  Mutator mutator(sample.size());
  for (int i = 0; i < repeats; ++i) {
    const std::string text = mutator.Mutate(sample);
    try {
      read(text);
    } catch (const CsvError&) {
    } catch (const std::exception& error) {
      FAIL() << error.what() << " from:\n" << text;
    }
  }
}

template <class Table>
void Import(std::string_view source) {
  // A new table for each text keeps the rows of an earlier one out of the result.
  Table().LoadConfig(source);
}

TEST(FuzzTables, ASpoiltTableIsImportedOrRefused) {
  const std::pair<std::string_view, void (*)(std::string_view)> tables[] = {
      {Configs::kWeaponStats, Import<ConfigWeaponStats>},
      {Configs::kPetPrice, Import<ConfigItemPrice>},
      {Configs::kRewardProgress, Import<ConfigRewardProgress>},
      {Configs::kDailyReward, Import<ConfigDailyReward>},
      {Configs::kRewardTutorial, Import<ConfigRewardTutorial>},
      {Configs::kStageEnemy, Import<ConfigStageEnemy>},
      {Configs::kStageReward, Import<ConfigStageReward>},
      {Configs::kStageMilestone, Import<ConfigStageMilestone>},
      {Configs::kShop, Import<ConfigShop>},
      {Configs::kFakeName, Import<ConfigName>},
      {Configs::kSpinRate, Import<ConfigSpinRate>},
      {Configs::kSpinRateTier, Import<ConfigSpinRateTier>},
      {Configs::kSpinRewardCount, Import<ConfigSpinRewardCount>},
      {Configs::kSpinRewardTriple, Import<ConfigSpinRewardTriple>},
      {Configs::kRewardRanking, Import<ConfigRewardRanking>},
      {Configs::kSurvivalSpawn, Import<ConfigSurvivalSpawn>}};
  for (const auto& [name, import] : tables) {
    SCOPED_TRACE(name);
    Fuzz(ReadSourceFile(SourceFolder() / "assets/tables" / (std::string(name) + ".csv")), import,
         Repeats(40));
  }
}

struct Prize {
  std::string title;
  int16_t weight = 0;
  bool isRare = false;
  std::vector<float> odds;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (title, weight, isRare, odds))

struct Crate {
  uint32_t id = 0;
  Prize prize;
  std::vector<BaseItem> loot;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (id, prize, loot))

TEST(FuzzTables, SpoiltRecordsAreReadOrRefused) {
  // The quoted title holds a comma and doubled quotes, weight gets a fraction though it is an
  // int16_t, and the third line leaves id to odds blank and brings just an item.
  Fuzz(
      "id,title,weight,is_rare,odds,item_type,item_id,number\n"
      "1,\"Big, \"\"red\"\"\\n\",2.5,true,\"0.5,1~2\",Money,0,500\r\n"
      ",,,,,Weapon,3,1\n"
      "2,Small,7,false,1,Pet,2,1\n",
      [](std::string_view text) { CsvReader::Deserialize<Crate>(text); }, Repeats(2000));
  // Here each line holds one field, named as in Prize, where the header above writes is_rare for
  // isRare.
  Fuzz(
      "id,value\ntitle,\"Cup\"\nweight,12.0\nisRare,true\nodds,1~2~3\n",
      [](std::string_view text) { CsvReader::DeserializeIdValue<Prize>(text); }, Repeats(2000));
}

}  // namespace
}  // namespace yard
