#pragma once

#include <string>

#include "engine/content/Json.h"

namespace yard {

class Resources;

/// A tree of objects with components, with everything it extends and embeds worked in. The format
/// is described in docs/engine.md.
class Template {
 public:
  static constexpr std::string_view kFolder = "templates";

  static Template Load(Resources& resources, std::string_view path);
  /// From text in place of a file.
  static Template Parse(Resources& resources, std::string_view path, std::string_view text);

  const std::string& Path() const { return path; }
  Json Root() const { return tree.Root(); }
  /// Whether it is whole only when another template extends or embeds it.
  bool IsFragment() const;

 private:
  Template(std::string_view path, JsonDocument tree) : path(path), tree(std::move(tree)) {}

  std::string path;
  JsonDocument tree;
};

}  // namespace yard
