/*
 * Turns JSON values into the basic field types, and supplies the two loops that the templates in
 * the header build lists, maps and records on. Json's accessors check the kind of value, so an
 * overload here adds only the checks its own type needs. Errors gain a key or an entry number at
 * each level as they pass outwards, which makes the final message a path to the fault.
 */
#include "engine/content/Fields.h"

#include <utility>

#include "engine/scene/LayerTable.h"

namespace yard {
namespace {

float AsFloat(Json json) { return static_cast<float>(json.AsNumber()); }

}  // namespace

void Read(Json json, ReadContext& /*context*/, bool& field) { field = json.AsBool(); }
void Read(Json json, ReadContext& /*context*/, int64_t& field) { field = json.AsInteger(); }
void Read(Json json, ReadContext& /*context*/, float& field) { field = AsFloat(json); }
void Read(Json json, ReadContext& /*context*/, double& field) { field = json.AsNumber(); }
void Read(Json json, ReadContext& /*context*/, std::string& field) { field = json.AsText(); }

void Read(Json json, ReadContext& /*context*/, int& field) {
  const int64_t value = json.AsInteger();
  // Checked before the cast, which would otherwise change the value silently: with a 32-bit int,
  // 3000000000 is a valid int64_t but is refused here.
  if (!std::in_range<int>(value)) throw ContentError("{} is out of range", value);
  field = static_cast<int>(value);
}

void Read(Json json, ReadContext& context, Vec2& field) {
  std::array<float, 2> values{};
  // The number 2 gives {2, 2}. Anything else goes to the array overload, which accepts exactly two
  // entries.
  if (json.IsNumber()) {
    values.fill(AsFloat(json));
  } else {
    Read(json, context, values);
  }
  field = {values[0], values[1]};
}

void Read(Json json, ReadContext& context, Rect& field) {
  std::array<float, 4> values{};
  Read(json, context, values);
  field = {{values[0], values[1]}, {values[2], values[3]}};
}

void Read(Json json, ReadContext& /*context*/, Color& field) {
  const std::optional<Color> color = Color::Parse(json.AsText());
  if (!color) throw ContentError("\"{}\" is not a colour", json.AsText());
  field = *color;
}

void Read(Json json, ReadContext& context, Layer& field) {
  field = LayerTable::Of(context.resources).Find(json.AsText());
}

void Read(Json json, ReadContext& context, LayerMask& field) {
  std::vector<Layer> layers;
  Read(json, context, layers);
  // Starts from the default mask, so the list replaces the field's earlier layers instead of
  // adding to them.
  field = {};
  for (const Layer layer : layers) field = field | layer;
}

void ReadMembers(Json json, FunctionRef<bool(const std::string&, Json)> readMember) {
  json.ForEachMember([&](const std::string& key, Json value) {
    // Only readMember runs inside At. The throw below is outside it, because its message already
    // names the key.
    if (!At(key, [&] { return readMember(key, value); })) {
      throw ContentError("unknown field \"{}\"", key);
    }
  });
}

void ReadElements(Json json, FunctionRef<void(size_t, Json)> readElement) {
  // Size throws for anything but an array, so the wrong kind of value fails here even before the
  // first entry.
  for (size_t i = 0; i < json.Size(); ++i) {
    try {
      readElement(i, json[i]);
    } catch (const std::exception& error) {
      // Nested places add up: a bad second number in the field "size" is reported as "size: entry
      // 1: expected a number, ...".
      throw ContentError("entry {}: {}", i, error.what());
    }
  }
}

}  // namespace yard
