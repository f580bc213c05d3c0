/*
 * Locates the content folders from paths fixed at compile time, lists files as names for tests,
 * and builds a copy of the content in which one file differs.
 */
#include "support/Folders.h"

#include <algorithm>
#include <fstream>

namespace yard {

namespace fs = std::filesystem;

fs::path SourceFolder() { return YARD_SOURCE_FOLDER; }
fs::path ContentFolder() { return fs::path(YARD_BUILD_FOLDER) / "content"; }
fs::path TestContentFolder() { return fs::path(YARD_BUILD_FOLDER) / "test-content"; }

std::vector<std::string> FileStems(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> stems;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) stems.push_back(entry.path().stem());
  }
  // A directory iterator promises no order, so the sort is what keeps the list the same from run
  // to run.
  std::sort(stems.begin(), stems.end());
  return stems;
}

std::string AsTestName(std::string stem) {
  std::replace(stem.begin(), stem.end(), '-', '_');
  return stem;
}

void CopyContentWith(const fs::path& folder, const fs::path& file, std::string_view text) {
  fs::path from = ContentFolder();
  fs::path to = folder;
  // For `a/b.json`, the first pass links everything in the content but `a`, and the second makes
  // `a` a real folder and links everything in it but `b.json`.
  for (const fs::path& step : file) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      if (entry.path().filename() != step) {
        fs::create_symlink(entry.path(), to / entry.path().filename());
      }
    }
    from /= step;
    to /= step;
  }
  // No part of the path below `folder` is a link by now, so this writes a new file and leaves the
  // real one as it was.
  std::ofstream(to, std::ios::binary) << text;
}

}  // namespace yard
