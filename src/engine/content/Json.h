#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"

namespace yard {

/// A read-only view of a JSON value, which keeps the parser's slow header out of ours. Asking for
/// the wrong kind of value throws a ContentError.
class Json {
 public:
  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;

  /// Of an array.
  size_t Size() const;
  Json operator[](size_t index) const;

  /// Of an object.
  std::optional<Json> Find(std::string_view key) const;
  void ForEachMember(FunctionRef<void(const std::string&, Json)> visit) const;

 private:
  friend struct JsonAccess;

  explicit Json(const void* value) : value(value) {}

  const void* value;
};

/// Owns parsed JSON. Comments are allowed.
class JsonDocument {
 public:
  static JsonDocument Parse(std::string_view text);

  Json Root() const;

 private:
  friend struct JsonAccess;

  explicit JsonDocument(std::shared_ptr<const void> root) : root(std::move(root)) {}

  std::shared_ptr<const void> root;
};

}  // namespace yard
