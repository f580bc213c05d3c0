#include "support/Folders.h"

namespace yard {

namespace fs = std::filesystem;

fs::path SourceFolder() { return YARD_SOURCE_FOLDER; }
fs::path ContentFolder() { return fs::path(YARD_BUILD_FOLDER) / "content"; }
fs::path TestContentFolder() { return fs::path(YARD_BUILD_FOLDER) / "test-content"; }

}  // namespace yard
