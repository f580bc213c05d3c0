/*
 * Turns the CSV texts of each culture into JSON text tables. The required files are looked for
 * first, English is loaded as the measure, then each CSV is parsed, compared with it and dumped in
 * memory. ReplaceFolder comes last, so a fault in any source leaves the old output in place.
 */
#include "bake/tables/BakeTexts.h"

#include <stdexcept>

#include "bake/tables/AssetJson.h"
#include "bake/tables/Output.h"
#include "bake/tables/Source.h"
#include "bake/tables/TextSource.h"
#include "localization/Locale.h"

namespace yard {
namespace {

CultureInfo CultureOf(const std::filesystem::path& file) {
  for (const auto& [language, culture] : Locale::Languages()) {
    if (file.filename() == culture.FolderName() + ".csv") return culture;
  }
  throw std::runtime_error(file.string() + ": not named after a culture, like de.csv or zhtw.csv");
}

}  // namespace

void BakeTexts(const std::filesystem::path& assets, const std::filesystem::path& content,
               const std::vector<Language>& languages) {
  // Without a texts folder nothing is baked, and the required languages are not looked for either.
  if (!std::filesystem::exists(assets / "texts")) return;
  for (const Language& language : languages) {
    const std::filesystem::path file = assets / "texts" / (language.prefix + ".csv");
    if (!exists(file)) throw std::runtime_error(file.string() + ": is missing");
  }
  const TextSource english = TextSource::English(assets);
  FolderFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "texts")) {
    if (entry.path().extension() != ".csv") continue;
    const std::string path = LanguageData::Path(CultureOf(entry.path()), kTextCategory);
    // en.csv passes through here as well and is compared with itself.
    files[path + ".json"] = UseSource(entry.path(), [&](std::string_view source) {
      const TextSource texts(source);
      texts.ExpectTranslationOf(english);
      return AssetJson(texts.ToAsset()).dump();
    });
  }
  ReplaceFolder(content / LanguageData::kFolder, files);
}

}  // namespace yard
