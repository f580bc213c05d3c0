/*
 * Runs every shot in Shot::All as a test of its own and compares the pictures it takes with the
 * references in tests/gallery.
 */
#include <gtest/gtest.h>

#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/References.h"
#include "support/Folders.h"

namespace yard {
namespace {

std::vector<std::string> ShotNames() {
  std::vector<std::string> names;
  for (const auto& entry : Shot::All()) names.emplace_back(entry.first);
  return names;
}

class GalleryShot : public testing::TestWithParam<std::string> {};

TEST_P(GalleryShot, LooksAsRecorded) {
  const References references(SourceFolder() / "tests/gallery");
  const std::filesystem::path failures = ContentFolder().parent_path() / "gallery";
  std::filesystem::create_directories(failures);
  Gallery::Faults faults;
  const Gallery::Keeper check = [&](std::string_view name, const Picture& picture) {
    // Records the failure without stopping, so the later pictures of the same shot are still
    // compared.
    if (const auto failure = references.Check(name, picture, failures)) ADD_FAILURE() << *failure;
  };
  // The seed comes from the references, since other random numbers could give other pictures.
  Gallery gallery({check}, References::kSeed, faults);
  Shot::Named(GetParam())(gallery);
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryShot, testing::ValuesIn(ShotNames()),
                         [](const auto& info) { return AsTestName(info.param); });

}  // namespace
}  // namespace yard
