#pragma once

#include <nlohmann/json.hpp>

#include "engine/content/Json.h"

namespace yard {

/// The parser's own values behind Json, for the few source files that build or change JSON.
struct JsonAccess {
  using Value = nlohmann::ordered_json;

  static const Value& Unwrap(Json json) { return *static_cast<const Value*>(json.value); }
  static Json View(const Value& value) { return Json(&value); }
  static JsonDocument Own(Value value) {
    return JsonDocument(std::make_shared<const Value>(std::move(value)));
  }
};

}  // namespace yard
