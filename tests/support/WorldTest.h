#pragma once

#include <gmock/gmock.h>

#include <list>

#include "engine/content/ComponentType.h"
#include "support/Folders.h"

namespace yard {

/// An empty world on the engine's test content, or on another baked folder.
class WorldTest : public testing::Test {
 protected:
  explicit WorldTest(const std::filesystem::path& content = TestContentFolder())
      : resources(content) {}

  const Template& Parse(std::string_view json) {
    return templates.emplace_back(Template::Parse(resources, "Test", json));
  }
  Object& Build(std::string_view json) { return world.Instantiate(Parse(json)); }

  /// Frames that each run exactly one physics step at time scale 1.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStepLength);
  }
  void RunFor(double seconds) { Steps(static_cast<int>(std::lround(seconds / kStepLength))); }

  Resources resources;
  std::list<Template> templates;
  World world{resources, 1};
};

}  // namespace yard
