/*
 * Turns the rows of a settings file into two arrays indexed by layer number, one of names and one
 * of touch masks.
 */
#include "engine/scene/LayerTable.h"

#include "engine/content/Resources.h"

namespace yard {
namespace {

struct LayerRow {
  int index = 0;
  /// Touching is mutual, so a pair needs naming only once.
  std::vector<std::string> touches;
};
BOOST_DESCRIBE_STRUCT(LayerRow, (), (index, touches))

using LayerRows = std::map<std::string, LayerRow>;

}  // namespace

const LayerTable& LayerTable::Of(Resources& resources) {
  return resources.Load<LayerTable>("Layers");
}

LayerTable LayerTable::Load(Resources& resources, std::string_view path) {
  const auto rows = resources.ReadFile<LayerRows>("settings", path);
  LayerTable table;
  // All names go in first, since a row may touch a layer that comes later in the map. An index
  // outside 0 to 31 makes at throw.
  for (const auto& [name, row] : rows) table.names.at(row.index) = name;
  for (const auto& [name, row] : rows) {
    for (const std::string& otherName : row.touches) {
      const Layer other = table.Find(otherName);
      LayerMask& theirs = table.touches[static_cast<int>(other)];
      // If row 3 touches layer 5, mask 5 gains bit 3 and mask 3 gains bit 5.
      theirs = theirs | static_cast<Layer>(row.index);
      table.touches[row.index] = table.touches[row.index] | other;
    }
  }
  return table;
}

Layer LayerTable::Find(std::string_view name) const {
  const auto* found = std::find(names.begin(), names.end(), name);
  // Unused slots hold empty names, so an empty search could otherwise match one.
  if (name.empty() || found == names.end()) throw ContentError("no layer \"{}\"", name);
  return static_cast<Layer>(found - names.begin());
}

}  // namespace yard
