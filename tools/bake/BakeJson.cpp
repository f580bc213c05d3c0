/*
 * Copies the JSON folders that need no conversion into the content, and checks skeletons and
 * templates by loading them from there, so the copy has to come first.
 */
#include "bake/BakeJson.h"

#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/content/ComponentType.h"

namespace yard {

namespace fs = std::filesystem;

void CopyJson(const fs::path& assets, const fs::path& content) {
  for (const char* folder : {"settings", "skeletons", "templates"}) {
    // Clearing first drops files that are gone from the assets, even when the whole folder is.
    fs::remove_all(content / folder);
    if (!fs::exists(assets / folder)) continue;
    fs::copy(assets / folder, content / folder, fs::copy_options::recursive);
  }
}

void CheckSkeletons(const fs::path& content) {
  Resources resources(content);
  for (const std::string& path : resources.List(SkeletonData::kFolder)) {
    if (!path.starts_with(SkeletonData::kPartsFolder)) resources.Load<SkeletonData>(path);
  }
}

void CheckTemplates(const fs::path& content) {
  Resources resources(content);
  World world(resources, 0);
  // Gathers the faults of all templates into one error, whereas CheckSkeletons stops at the first.
  std::string faults;
  for (const std::string& path : resources.List(Template::kFolder)) {
    try {
      const auto& source = resources.Load<Template>(path);
      if (!source.IsFragment()) world.Check(source);
    } catch (const std::exception& error) {
      faults += fmt::format("\n  {}", error.what());
    }
  }
  if (!faults.empty()) throw ContentError("some templates are wrong:{}", faults);
}

}  // namespace yard
