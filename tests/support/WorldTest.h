#pragma once

#include <list>

#include "engine/content/ComponentType.h"
#include "support/Folders.h"
#include "support/SteppedTest.h"

namespace yard {

/// An empty world on the engine's test content, or on another baked folder.
class WorldTest : public SteppedTest {
 protected:
  explicit WorldTest(const std::filesystem::path& content = TestContentFolder())
      : resources(content) {}

  const Template& Parse(std::string_view json) {
    return templates.emplace_back(Template::Parse(resources, "Test", json));
  }
  Object& Build(std::string_view json) { return world.Instantiate(Parse(json)); }

  Resources resources;
  std::list<Template> templates;
  World world{resources, 1};

 private:
  void RunFrame(double seconds) final { world.Frame(seconds); }
};

}  // namespace yard
