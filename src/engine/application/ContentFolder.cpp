#include "engine/application/ContentFolder.h"

#include <fstream>
#include <unordered_set>

#include "engine/content/ContentError.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Better to say so now than to fail an hour into the game. One walk of the folder costs far less
/// than asking after each of its thousands of files.
void RequireWhole(const fs::path& content) {
  std::unordered_set<std::string> present;
  std::error_code unreadable;
  const auto options = fs::directory_options::follow_directory_symlink;
  const size_t prefix = (content / "").native().size();
  for (const auto& entry : fs::recursive_directory_iterator(content, options, unreadable)) {
    if (entry.is_regular_file(unreadable)) present.insert(entry.path().native().substr(prefix));
  }
  const auto require = [&](const std::string& file) {
    if (present.contains(file)) return;
    throw ContentError("A file of the game is missing: {}", (content / file).string());
  };
  require("manifest.txt");
  std::ifstream manifest(content / "manifest.txt");
  for (std::string file; std::getline(manifest, file);) require(file);
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path FindContent(const fs::path& programFolder, std::string_view name) {
  const fs::path beside = programFolder / "content";
  const fs::path installed = programFolder.parent_path() / "share" / name / "content";
  for (const fs::path& content : {beside, installed}) {
    if (!fs::is_directory(content)) continue;
    RequireWhole(content);
    return content;
  }
  throw ContentError("The game's content is missing: it is in neither {} nor {}", beside.string(),
                     installed.string());
}

}  // namespace yard
