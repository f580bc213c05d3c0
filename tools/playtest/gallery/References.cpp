/*
 * Checks a gallery picture against its stored PNG, or replaces that PNG. Both ways shrink the new
 * picture first, because the stored files are shrunk already and only like can be compared with
 * like. A difference that is mere noise is a pass for Check, and for Record a reason to leave the
 * file alone.
 */
#include "playtest/gallery/References.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include "playtest/gallery/Likeness.h"

namespace yard {

namespace fs = std::filesystem;

fs::path References::File(std::string_view name) const {
  return folder / fmt::format("{}.png", name);
}

std::optional<std::string> References::Check(std::string_view name, const Picture& picture,
                                             const fs::path& failures) const {
  const fs::path sideBySide = failures / fmt::format("{}.png", name);
  // Done before any return, so that a picture from an earlier failure does not linger when the
  // reference is missing either. Removing a file that is not there is no error.
  fs::remove(sideBySide);
  if (!fs::exists(File(name))) {
    return fmt::format("{} has no reference {}: record it with scripts/record-gallery", name,
                       File(name));
  }
  const Picture shrunk = Shrink(picture);
  const Picture reference = Picture::LoadPng(File(name));
  const Difference difference = Compare(shrunk, reference);
  if (difference.IsNoise()) return std::nullopt;
  SideBySide(shrunk, reference).SavePng(sideBySide);
  return fmt::format("{}: {}.\nThe picture, its reference {} and their difference: {}", name,
                     difference.Describe(), File(name), sideBySide);
}

bool References::Record(std::string_view name, const Picture& picture) const {
  const Picture shrunk = Shrink(picture);
  // The existence test must come first, since it keeps LoadPng from being asked for a file that is
  // not there.
  if (fs::exists(File(name)) && Compare(shrunk, Picture::LoadPng(File(name))).IsNoise()) {
    return false;
  }
  shrunk.SavePng(File(name));
  return true;
}

}  // namespace yard
