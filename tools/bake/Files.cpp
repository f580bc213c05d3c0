/*
 * Reads and writes whole files, and reruns a bake when the text in its stamp file differs from the
 * version and hash of its source.
 */
#include "bake/Files.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace yard {

std::string Contents(const std::filesystem::path& file) { return ReadWholeFile(file).value_or(""); }

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void BakeIfChanged(const std::filesystem::path& stamp, int version, std::string_view source,
                   FunctionRef<void()> bake) {
  // Version 3 and a source hash of 0xab12 give "3 ab12", so a new version alone outdates a stamp.
  const std::string hash = fmt::format("{} {:x}", version, std::hash<std::string_view>{}(source));
  if (Contents(stamp) == hash) return;
  // An interrupted bake must not leave half-written files that pass for the old ones.
  std::filesystem::remove(stamp);
  bake();
  // Reached only when the bake returned. If it throws, no stamp is left and the next run bakes
  // again.
  WriteFile(stamp, hash);
}

}  // namespace yard
