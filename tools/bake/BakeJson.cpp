#include "bake/BakeJson.h"

#include "engine/content/ComponentType.h"

namespace yard {

namespace fs = std::filesystem;

void CopyJson(const fs::path& assets, const fs::path& content) {
  for (const char* folder : {"settings", "skeletons", "templates"}) {
    fs::remove_all(content / folder);
    if (!fs::exists(assets / folder)) continue;
    fs::copy(assets / folder, content / folder, fs::copy_options::recursive);
  }
}

void CheckTemplates(const fs::path& content) {
  Resources resources(content);
  World world(resources, 0);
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
