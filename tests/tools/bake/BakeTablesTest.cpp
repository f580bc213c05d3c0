/*
 * Spoils copies of the game's own CSV tables and checks who notices. WithCell changes one cell,
 * and ExpectRefused bakes the spoiled table, expects an error that names the place, and puts the
 * original back, so that each case has a single fault. The last test differs: its tables bake
 * without complaint, and it is CheckTemplates that must refuse them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/BakeJson.h"
#include "bake/tables/BakeTables.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/Folders.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// The game's own sources, with its baked art and no baked tables.
class BakeTablesTest : public testing::Test {
 protected:
  // Tables and texts are copied because the tests overwrite tables; art and skeletons are only
  // read, so links to the real baked folders will do. Those must have been baked before these
  // tests run.
  BakeTablesTest() {
    fs::create_directories(assets);
    fs::create_directories(content);
    for (const char* name : {"tables", "texts"}) {
      fs::copy(SourceFolder() / "assets" / name, assets / name);
    }
    for (const char* name : {"art", "skeletons"}) {
      fs::create_symlink(ContentFolder() / name, content / name);
    }
  }

  /// The source with one cell changed.
  static std::string WithCell(std::string source, int line, std::string_view column,
                              std::string_view cell) {
    // Commas around the header let the first and last columns match like the others, and keep "id"
    // from matching inside "item_id". For "cost_gold" in "id,name,cost_gold", the text before the
    // match is ",id,name", whose two commas are the number to skip in the row. The column must
    // exist, and the cells before it must hold no commas of their own.
    const std::string header = "," + source.substr(0, source.find('\n')) + ",";
    const auto before = header.substr(0, header.find("," + std::string(column) + ","));
    size_t start = 0;
    while (--line > 0) start = source.find('\n', start) + 1;
    for (auto commas = std::ranges::count(before, ','); commas > 0; --commas) {
      start = source.find(',', start) + 1;
    }
    return source.replace(start, source.find_first_of(",\n", start) - start, cell);
  }

  // `fault` is the text right after "<table>.csv, " in the message. The expectation does not end
  // the test when it fails, so the original is written back in either case.
  void ExpectRefused(const std::string& table, const std::string& source,
                     const std::string& fault) const {
    const std::string file = "assets/tables/" + table + ".csv";
    const std::string original = folder.Read(file);
    folder.Write(file, source);
    EXPECT_THAT(
        [&] { BakeTables(assets, content); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(table + ".csv, " + fault)));
    folder.Write(file, original);
  }

  std::string Source(const std::string& table) const {
    return folder.Read("assets/tables/" + table + ".csv");
  }

  // Must stay declared before the two paths, which are built from it in order of declaration.
  TemporaryFolder folder;
  fs::path assets = folder.Path() / "assets";
  fs::path content = folder.Path() / "content";
};

TEST_F(BakeTablesTest, AWrongCellIsNamedByFileLineAndColumnAndNothingIsWritten) {
  // Lines include the header, as in WithCell. The name with the byte F1 is not valid UTF-8; its
  // literal is split because the "a" that follows would otherwise be read as part of the hex
  // escape.
  const struct {
    const char* table;
    int line;
    const char* column;
    const char* cell;
  } cases[] = {
      {"ConfigCharacterPrice", 4, "id", "7"},
      {"ConfigCharacterPrice", 4, "name",
       "Pi\xF1"
       "ata"},
      {"ConfigWeaponPrice", 3, "cost_gold", "lots"},
      {"ConfigWingPrice", 3, "tier", "5"},
      {"ConfigPetPrice", 2, "avatar", "Pets/Duckie/tail9"},
      {"ConfigWeaponStats", 5, "damage_skill_1", ""},
      {"ConfigWeaponStats", 5, "damage_skill_0", "-5"},
      {"ConfigCharacterSkin", 3, "head", ""},
      {"ConfigShop", 2, "item_id", "0"},
      {"ConfigShop", 2, "item_type", "Character"},
      {"ConfigSpinRewardCount", 2, "id", "13"},
      {"ConfigSpinRewardTriple", 2, "id", "1"},
      {"ConfigSpinRewardTriple", 3, "item_type", "Pet"},
      {"ConfigPet", 3, "skeleton_data_asset", "Pets/Nobody"},
      {"ConfigCurrencyIcon", 2, "type", "Gem"},
      {"ConfigShop", 2, "name", "no_such_key"},
      {"ConfigShop", 2, "is_main", "False"},
      {"ConfigShop", 3, "item_type", "None"},
      {"ConfigDailyReward", 2, "item_id", "2"},
      {"ConfigRewardProgress", 3, "type", "Weapon"},
      {"ConfigRewardRanking", 3, "item_type", "Money"},
      {"ConfigStageMilestone", 2, "number_star", "151"},
      {"ConfigSpinRewardCount", 2, "id", "24"},
      {"ConfigStageEnemy", 6, "character_skin_id", "-1"},
      {"ConfigStageEnemy", 2, "wing_id", "15"},
      {"ConfigSurvivalSpawn", 3, "number_enemy", "-1"},
      {"ConfigSpinRate", 2, "spin_type", "Ads"},
      {"ConfigSpinRate", 4, "id_item", "3"},
  };
  for (const auto& fault : cases) {
    ExpectRefused(fault.table, WithCell(Source(fault.table), fault.line, fault.column, fault.cell),
                  "line " + std::to_string(fault.line) + ", column \"" + fault.column + "\"");
  }
  // Not even the folder may appear, so a refused bake must find its fault before it writes its
  // first table.
  EXPECT_FALSE(fs::exists(content / "tables"));
}

TEST_F(BakeTablesTest, AMissingRowIsRefusedAndTheLastGoodTablesStay) {
  // A good bake first, so that there is something for the refused ones to leave untouched.
  BakeTables(assets, content);
  const std::string baked = folder.Read("content/tables/ConfigStageReward.json");
  ASSERT_FALSE(baked.empty());
  for (const char* table :
       {"ConfigStageReward", "ConfigPet", "ConfigDailyReward", "ConfigSurvivalSpawn",
        "ConfigRewardRanking", "ConfigSpinRewardTriple"}) {
    const std::string source = Source(table);
    // Starting the search at size - 2 passes over the final newline and finds the one before the
    // last row: "h\na\nb\n" becomes "h\na". The source has to end in a newline. Only "line " is
    // expected, as a missing row has no cell to point at.
    ExpectRefused(table, source.substr(0, source.rfind('\n', source.size() - 2)), "line ");
  }
  EXPECT_EQ(folder.Read("content/tables/ConfigStageReward.json"), baked);
}

TEST_F(BakeTablesTest, RowsThatTheTemplatesHaveNoRoomForAreRefused) {
  // CheckTemplates needs the rest of the baked content too. The tables are left out so that the
  // ones baked here are used, and the links made by the fixture are kept.
  for (const auto& entry : fs::directory_iterator(ContentFolder())) {
    const fs::path link = content / entry.path().filename();
    if (link.filename() != "tables" && !fs::exists(link)) fs::create_symlink(entry.path(), link);
  }
  const std::string milestones = Source("ConfigStageMilestone");
  const std::string line = ",,,,,,,False,Money,0,1,\n";
  // The first and last cases add rows to the end of a table; the middle one cuts the table off
  // just before the row that begins with "1,".
  const std::pair<std::string, std::string> cases[] = {
      {"ConfigSaleOffer", Source("ConfigSaleOffer") + line + line + line + line},
      {"ConfigStageMilestone", milestones.substr(0, milestones.find("\n1,"))},
      {"ConfigSurvivalSpawn", Source("ConfigSurvivalSpawn") + "4,0,1,1\n,1,1,1\n,2,1,1\n,3,1,1\n"},
  };
  for (const auto& [table, source] : cases) {
    const std::string file = "assets/tables/" + table + ".csv";
    const std::string original = Source(table);
    folder.Write(file, source);
    // Stands outside the expectation: the bake itself must accept these tables, or the test fails
    // here.
    BakeTables(assets, content);
    EXPECT_THAT([&] { CheckTemplates(content); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(table)));
    folder.Write(file, original);
  }
}

}  // namespace
}  // namespace yard
