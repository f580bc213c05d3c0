#include "engine/application/ContentFolder.h"

#include <fstream>

#include "engine/content/ContentError.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Better to say so now than to fail an hour into the game.
void RequireWhole(const fs::path& content) {
  const auto require = [&](const std::string& file) {
    if (fs::is_regular_file(content / file)) return content / file;
    throw ContentError("A file of the game is missing: {}", (content / file).string());
  };
  std::ifstream manifest(require("manifest.txt"));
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
