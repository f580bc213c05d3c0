/*
 * Turns the CSV tables of the assets folder into the JSON files that the game loads. For each
 * table, TableBaker imports the source into a typed table, checks the raw rows against all tables
 * read so far, serialises the table and adds the paths of its resources. The files gather in
 * memory, and the output folder is replaced only once every table has passed.
 */
#include "bake/tables/BakeTables.h"

#include <utility>

#include "bake/tables/AssetJson.h"
#include "bake/tables/Expect.h"
#include "bake/tables/Output.h"
#include "bake/tables/Source.h"
#include "bake/tables/TableChecks.h"
#include "data/csvtools/CsvSheet.h"
#include "data/import/Configs.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"

namespace yard {
namespace {

// The general case, for tables that parse themselves. The overloads below win over this template
// for their own types, so Prepare can call Import without knowing which it gets.
template <class Table>
void Import(Table& table, std::string_view source) {
  table.LoadConfig(source);
}

// These three tables hold little but references, and have no import of their own.

void Import(ConfigCharacterSkin& table, std::string_view source) {
  // Only the id goes into the record. The resource columns are left to AddReferences, which writes
  // them straight into the JSON.
  table.characterSkins = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    return CharacterSkin{.id = row.Int("id")};
  });
}

void Import(ConfigPet& table, std::string_view source) {
  table.pets = BuildEach(CSVReader::Read(source),
                         [](const CsvRow& row) { return Pet{.id = row.Int("id")}; });
}

void Import(ConfigCurrencyIcon& table, std::string_view source) {
  table.currencyIcons = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    return CurrencyIcon{.type = row.Enum<MoneyType>("type")};
  });
}

// This and LoadSkeleton share the signature of `References::load`, so that a table can choose the
// kind of resource its columns name.
void LoadSprite(Resources& resources, std::string_view path) { resources.Load<Sprite>(path); }

void LoadSkeleton(Resources& resources, std::string_view path) {
  resources.Load<SkeletonData>(path);
}

/// The one reference that a record may do without.
constexpr std::string_view kOptionalColumn = "skirt";

/// The columns in which a table's records name resources.
struct References {
  /// The field that holds the records.
  std::string list;
  // Names as in the CSV header; the JSON field gets the same name in camel case.
  std::vector<std::string> columns;
  /// Throws when the path names nothing.
  void (*load)(Resources&, std::string_view path) = LoadSprite;
};

/// Prepares every table in memory, each after those that it refers to.
class TableBaker {
 public:
  // Resources are looked up under the content folder, not the assets, so those that the tables
  // name have to be there before baking.
  TableBaker(const std::filesystem::path& assets, const std::filesystem::path& content)
      : assets(assets), resources(content.string()), texts(TextSource::English(assets)) {}

  // The order of the calls matters: a check is handed all the tables, but those not yet prepared
  // are still unfilled. Call it once, as it moves the files out of the baker.
  FolderFiles PrepareAll() {
    Prepare(Configs::kSpinRateTier, tables.configSpinRateTier, CheckSpinRateTier);
    PrepareItems();
    PrepareRewards();
    Prepare(Configs::kStageEnemy, tables.configStageEnemy, CheckStageEnemy);
    Prepare(Configs::kStageReward, tables.configStageReward, CheckStageReward);
    Prepare(Configs::kSurvivalSpawn, tables.configSurvivalSpawn, CheckSurvivalSpawn);
    Prepare(Configs::kSpinRate, tables.configSpinRate, CheckSpinRate);
    Prepare(Configs::kFakeName, tables.configName, CheckFakeName);
    return std::move(files);
  }

 private:
  void PrepareItems() {
    // The types are set before Prepare because import, check and serialising all happen inside
    // that call; a later change would not reach the output.
    tables.configCharacterPrice.type = ItemType::Character;
    tables.configWeaponPrice.type = ItemType::Weapon;
    tables.configPetPrice.type = ItemType::Pet;
    tables.configWingPrice.type = ItemType::Wing;
    const References avatars{"itemConfigs", {"avatar"}};
    Prepare(Configs::kCharacterPrice, tables.configCharacterPrice, CheckCharacterPrice, avatars);
    Prepare(Configs::kWeaponPrice, tables.configWeaponPrice, CheckWeaponPrice, avatars);
    Prepare(Configs::kPetPrice, tables.configPetPrice, CheckPetPrice, avatars);
    Prepare(Configs::kWingPrice, tables.configWingPrice, CheckWingPrice, avatars);
    Prepare(Configs::kWeaponStats, tables.configWeaponStats, CheckWeaponStats);
    Prepare(Configs::kCharacterSkin, tables.configCharacterSkin, CheckCharacterSkin,
            {"characterSkins",
             {"avatar", "head", "body", "hip", "arm", "hand", "leg", "foot", "skirt"}});
    // The one table whose column names skeletons, so it replaces the default loader for sprites.
    Prepare(Configs::kPet, tables.configPet, CheckPet,
            {"pets", {"skeleton_data_asset"}, LoadSkeleton});
    Prepare(Configs::kCurrencyIcon, tables.configCurrencyIcon, CheckCurrencyIcon,
            {"currencyIcons", {"icon"}});
  }

  void PrepareRewards() {
    const References packIcons{"packShopDatas", {"icon_pack"}};
    Prepare(Configs::kShop, tables.configShop, CheckShop, packIcons);
    // Sale offers go through the same check and the same icon column as the shop.
    Prepare(Configs::kSaleOffer, tables.configSaleOffer, CheckShop, packIcons);
    Prepare(Configs::kDailyReward, tables.configDailyReward, CheckDailyReward,
            {"rewardDailies", {"icon"}});
    Prepare(Configs::kRewardProgress, tables.configRewardProgress, CheckRewardProgress,
            {"rewardProgresses", {"icon"}});
    Prepare(Configs::kRewardTutorial, tables.configRewardTutorial, CheckRewardTutorial);
    Prepare(Configs::kRewardRanking, tables.configRewardRanking, CheckRewardRanking);
    Prepare(Configs::kStageMilestone, tables.configStageMilestone, CheckStageMilestone);
    Prepare(Configs::kSpinRewardCount, tables.configSpinRewardCount, CheckSpinRewardCount);
    Prepare(Configs::kSpinRewardTriple, tables.configSpinRewardTriple, CheckSpinRewardTriple);
  }

  template <class Table>
  void Prepare(std::string_view name, Table& table, TableCheck& check,
               const References& references = {}) {
    // The source is read twice: into the typed table, and into raw rows that still know their
    // line, which the checks and error messages need.
    UseSource(assets / "tables" / (std::string(name) + ".csv"), [&](std::string_view source) {
      Import(table, source);
      const CsvRows rows = CSVReader::Read(source);
      for (const CsvRow& row : rows) {
        // Has to come before `dump`, which throws on invalid UTF-8 without saying which row or
        // column it came from.
        for (const auto& [column, cell] : row.cells) ExpectUtf8(cell, row.line, column);
      }
      check(rows, {tables, texts});
      // AssetJson skips pointer fields, so references are missing from the output until the next
      // step puts their paths in.
      nlohmann::ordered_json asset = AssetJson(table);
      // `at` throws if the table has no field of that name, so a wrong `list` stops the bake.
      if (!references.list.empty()) AddReferences(asset.at(references.list), rows, references);
      files[std::string(name) + ".json"] = asset.dump();
    });
  }

  /// An empty cell leaves its field out, which reads as none.
  void AddReferences(nlohmann::ordered_json& records, const CsvRows& rows,
                     const References& references) {
    // One head row stands for each record, even where a record spans several rows. Heads and
    // records are paired by index, so both must keep the order of the source.
    const CsvRows heads = GroupHeads(rows, "id");
    for (size_t index = 0; index < heads.size(); ++index) {
      for (const std::string& column : references.columns) {
        const std::string& path = heads[index].Text(column);
        if (path.empty() && column == kOptionalColumn) continue;
        // Reached by an empty optional cell never, and by any other empty cell always, which then
        // fails with its row and column.
        Expect(!path.empty(), heads[index], column, "is empty");
        try {
          // Loaded only to prove that the path leads to a usable resource. The result is not used;
          // the JSON receives the path itself.
          references.load(resources, path);
        } catch (const std::runtime_error& error) {
          // The loader does not know the table, so its message is thrown again with the line and
          // column of the cell.
          throw CsvError(heads[index].line, column, error.what());
        }
        records.at(index)[CsvSheet::ConvertSnakeCaseToCamelCase(column)] = path;
      }
    }
  }

  std::filesystem::path assets;
  Resources resources;
  TextSource texts;
  // Shared by all the Prepare calls, so that a later check can look up ids in an earlier table.
  ConfigTables tables;
  FolderFiles files;
};

}  // namespace

void BakeTables(const std::filesystem::path& assets, const std::filesystem::path& content) {
  // Without a tables folder nothing is baked, and the existing output stays as it is.
  if (!std::filesystem::exists(assets / "tables")) return;
  // PrepareAll runs to its end before ReplaceFolder is entered, so an error in a table leaves the
  // old folder untouched.
  ReplaceFolder(content / AssetFolderPath::kFolderResourceConfig,
                TableBaker(assets, content).PrepareAll());
}

}  // namespace yard
