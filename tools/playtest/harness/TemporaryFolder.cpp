/*
 * Creates a uniquely named folder under the system's temporary directory, and reads and writes
 * files by paths relative to it.
 */
#include "playtest/harness/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/platform/Files.h"

namespace yard {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the X's in this very string, which afterwards holds the real path.
  std::string name = fs::temp_directory_path() / "brawlyard-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing, which would end the program in
  // a destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string TemporaryFolder::Read(const fs::path& name) const {
  return ReadWholeFile(path / name).value_or("");
}

void TemporaryFolder::Write(const fs::path& name, std::string_view text) const {
  fs::create_directories((path / name).parent_path());
  std::ofstream(path / name, std::ios::binary) << text;
}

}  // namespace yard
