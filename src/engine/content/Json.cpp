/*
 * Implements the Json view by casting its untyped pointer back to the parser's value. Accessors
 * that need a certain kind go through Expect, so the library's unchecked or differently worded
 * failures don't reach callers. A Json owns nothing: the tree belongs to JsonDocument, and views,
 * texts and members taken from it are valid only while a copy of that document lives.
 */
#include "engine/content/Json.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonAccess.h"

namespace yard {
namespace {

using Value = JsonAccess::Value;

// The caller passes the library's own test as a member pointer. In the error a list or object is
// named by its kind, since its dump could be long, while a simple value is shown as written, as in
// "expected a number, not true".
const Value& Expect(Json json, bool (Value::*isRightKind)() const noexcept, std::string_view kind) {
  const Value& value = JsonAccess::Unwrap(json);
  if (!(value.*isRightKind)()) {
    throw ContentError("expected {}, not {}", kind,
                       value.is_structured() ? value.type_name() : value.dump());
  }
  return value;
}

}  // namespace

bool Json::IsNull() const { return JsonAccess::Unwrap(*this).is_null(); }
bool Json::IsNumber() const { return JsonAccess::Unwrap(*this).is_number(); }
bool Json::IsText() const { return JsonAccess::Unwrap(*this).is_string(); }
bool Json::IsArray() const { return JsonAccess::Unwrap(*this).is_array(); }
bool Json::IsObject() const { return JsonAccess::Unwrap(*this).is_object(); }

bool Json::AsBool() const { return Expect(*this, &Value::is_boolean, "true or false").get<bool>(); }

int64_t Json::AsInteger() const {
  // The test goes by how the number was written: 2 passes, but 2.0 is a floating-point value and
  // throws.
  return Expect(*this, &Value::is_number_integer, "a whole number").get<int64_t>();
}

double Json::AsNumber() const { return Expect(*this, &Value::is_number, "a number").get<double>(); }

const std::string& Json::AsText() const {
  return Expect(*this, &Value::is_string, "text").get_ref<const std::string&>();
}

size_t Json::Size() const { return Expect(*this, &Value::is_array, "a list").size(); }

Json Json::operator[](size_t index) const {
  // Size also proves that this is an array. Index 2 in a list of two gives "expected at least 3
  // entries".
  if (index >= Size()) throw ContentError("expected at least {} entries", index + 1);
  return JsonAccess::View(JsonAccess::Unwrap(*this)[index]);
}

std::optional<Json> Json::Find(std::string_view key) const {
  const Value& object = Expect(*this, &Value::is_object, "an object");
  // A scan in member order, which compares views and so needs no std::string for the key.
  for (const auto& [name, member] : object.get_ref<const Value::object_t&>()) {
    if (name == key) return JsonAccess::View(member);
  }
  return std::nullopt;
}

void Json::ForEachMember(FunctionRef<void(const std::string&, Json)> visit) const {
  const Value& object = Expect(*this, &Value::is_object, "an object");
  for (const auto& [name, member] : object.get_ref<const Value::object_t&>()) {
    visit(name, JsonAccess::View(member));
  }
}

JsonDocument JsonDocument::Parse(std::string_view text) {
  try {
    // The arguments after the text are no callback and exceptions allowed; the catch below relies
    // on the latter.
    return JsonAccess::Own(Value::parse(text, nullptr, true, /*ignore_comments=*/true));
  } catch (const Value::exception& error) {
    // The parser's message is passed as an argument, not as the format, because it may contain
    // braces.
    throw ContentError("{}", error.what());
  }
}

Json JsonDocument::Root() const { return JsonAccess::View(*static_cast<const Value*>(root.get())); }

}  // namespace yard
