#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Math.h"
#include "engine/content/ContentError.h"
#include "engine/content/Json.h"
#include "engine/scene/Layer.h"

// Reads fields from JSON. A new kind of field needs only one more overload of Read.

namespace yard {

class Object;
class Resources;

struct ReadContext {
  Resources& resources;
  /// While a template is built: the object whose component is read, and the template's root.
  Object* object = nullptr;
  Object* root = nullptr;
};

void Read(Json json, ReadContext& context, bool& field);
void Read(Json json, ReadContext& context, int& field);
void Read(Json json, ReadContext& context, int64_t& field);
void Read(Json json, ReadContext& context, float& field);
void Read(Json json, ReadContext& context, double& field);
void Read(Json json, ReadContext& context, std::string& field);
/// [x, y], or one number for both.
void Read(Json json, ReadContext& context, Vec2& field);
/// [left, bottom, right, top].
void Read(Json json, ReadContext& context, Rect& field);
/// "#rrggbb" or "#rrggbbaa".
void Read(Json json, ReadContext& context, Color& field);
/// By name.
void Read(Json json, ReadContext& context, Layer& field);
/// A list of names.
void Read(Json json, ReadContext& context, LayerMask& field);

/// Calls `readMember` for each member, which says whether it knew the name.
void ReadMembers(Json json, FunctionRef<bool(const std::string&, Json)> readMember);
void ReadElements(Json json, FunctionRef<void(size_t, Json)> readElement);

/// By name or by number.
template <DescribedEnum Enum>
void Read(Json json, ReadContext& /*context*/, Enum& field) {
  const std::string_view name =
      json.IsText() ? json.AsText() : EnumName(static_cast<Enum>(json.AsInteger()));
  const std::optional<Enum> value = EnumFromName<Enum>(name);
  if (!value) throw ContentError("unknown choice \"{}\"", name);
  field = *value;
}

template <class T>
void Read(Json json, ReadContext& context, std::optional<T>& field) {
  if (json.IsNull()) return field.reset();
  Read(json, context, field.emplace());
}

template <class T>
void Read(Json json, ReadContext& context, std::vector<T>& field) {
  field.clear();
  field.resize(json.Size());
  ReadElements(json, [&](size_t i, Json element) { Read(element, context, field[i]); });
}

template <class T, size_t kSize>
void Read(Json json, ReadContext& context, std::array<T, kSize>& field) {
  if (json.Size() != kSize) throw ContentError("expected {} entries", kSize);
  ReadElements(json, [&](size_t i, Json element) { Read(element, context, field[i]); });
}

template <class T, class Compare>
void Read(Json json, ReadContext& context, std::map<std::string, T, Compare>& field) {
  ReadMembers(json, [&](const std::string& key, Json value) {
    Read(value, context, field[key]);
    return true;
  });
}

/// False when the record has no field of that name.
template <Described Record>
bool ReadField(std::string_view key, Json json, ReadContext& context, Record& record) {
  bool isKnown = false;
  ForEachField(record, [&](std::string_view name, auto& field) {
    if (name != key) return;
    isKnown = true;
    Read(json, context, field);
  });
  return isKnown;
}

/// Fields that the JSON leaves out keep their values.
template <Described Record>
void Read(Json json, ReadContext& context, Record& record) {
  ReadMembers(json, [&](const std::string& key, Json value) {
    return ReadField(key, value, context, record);
  });
}

}  // namespace yard
