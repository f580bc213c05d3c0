/*
 * Writes a baked folder as a whole and tests text for UTF-8. The files go to a draft beside the
 * folder, which takes its place only after the last one is written.
 */
#include "bake/tables/Output.h"

#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "data/import/CsvError.h"

namespace yard {

void ReplaceFolder(const std::filesystem::path& folder, const FolderFiles& files) {
  const std::filesystem::path draft = folder.string() + ".draft";
  // A run that failed may have left a draft, whose files would otherwise end up in the folder.
  std::filesystem::remove_all(draft);
  for (const auto& [name, text] : files) {
    const std::filesystem::path file = draft / name;
    std::filesystem::create_directories(file.parent_path());
    WriteFile(file, text);
  }
  std::filesystem::remove_all(folder);
  std::filesystem::rename(draft, folder);
}

void ExpectUtf8(std::string_view cell, int line, std::string_view column) {
  try {
    // Only the exception matters: by default dump throws a type_error on bytes that are not UTF-8.
    static_cast<void>(nlohmann::json(cell).dump());
  } catch (const nlohmann::json::type_error&) {
    throw CsvError(line, column, "the text is not UTF-8");
  }
}

}  // namespace yard
