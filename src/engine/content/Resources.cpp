/*
 * Finds cache slots and reads content files for the templates in the header. Load asks SlotFor for
 * a slot and then fills it under that slot's own once_flag; ReadFile goes through JsonFile and
 * ParseFile.
 */
#include "engine/content/Resources.h"

#include <filesystem>

#include "engine/platform/Files.h"

namespace yard {

namespace fs = std::filesystem;

std::string Resources::JsonFile(std::string_view subfolder, std::string_view path) {
  return fmt::format("{}/{}.json", subfolder, path);
}

Resources::Slot& Resources::SlotFor(std::type_index type, std::string_view path) {
  // Held only for the lookup. Loading happens after it is released, so a resource can load others
  // on the way, and the returned reference stays good because map nodes don't move.
  const std::scoped_lock lock(cachesLock);
  Cache& cache = caches[type];
  auto found = cache.find(path);
  // The key is copied only on a miss. The slot is built in place, since a once_flag can't be
  // copied or moved.
  if (found == cache.end()) found = cache.try_emplace(std::string(path)).first;
  return found->second;
}

std::string Resources::FullPath(std::string_view file) const {
  return fmt::format("{}/{}", folder, file);
}

bool Resources::HasFile(std::string_view file) const {
  std::error_code ignored;
  return fs::is_regular_file(FullPath(file), ignored);
}

JsonDocument Resources::ParseFile(std::string_view file) const {
  const std::optional<std::string> text = ReadWholeFile(FullPath(file));
  if (!text) throw ContentError("{} is missing", file);
  return At(file, [&] { return JsonDocument::Parse(*text); });
}

std::vector<std::string> Resources::List(std::string_view subfolder) const {
  const fs::path top = FullPath(subfolder);
  std::vector<std::string> paths;
  std::error_code noFolder;
  // With an error code, a folder that can't be opened yields the end iterator, and so an empty
  // list.
  for (const auto& entry : fs::recursive_directory_iterator(top, noFolder)) {
    if (entry.path().extension() != ".json") continue;
    // In "templates", the file "templates/ui/button.json" is listed as "ui/button", the form that
    // Load takes.
    paths.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace yard
