#pragma once

#include <nlohmann/json.hpp>

#include "engine/content/Json.h"

namespace yard {

/// An object's members in their order. The library's own list has constant keys, so it copies every
/// tree in it each time that it grows.
template <class Key, class Value, class... Rest>
struct JsonMembers : nlohmann::ordered_map<Key, Value, Rest...> {
  using Base = nlohmann::ordered_map<Key, Value, Rest...>;
  using Base::Base;

  auto emplace(const Key& key, Value&& value) {
    if (this->size() == this->capacity() && this->count(key) == 0) Grow();
    return Base::emplace(key, std::move(value));
  }
  Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

 private:
  void Grow() {
    typename Base::Container larger;
    larger.reserve(2 * this->size() + 2);
    for (auto& member : *this) larger.emplace_back(member.first, std::move(member.second));
    this->swap(larger);
  }
};

/// The parser's own values behind Json, for the few source files that build or change JSON.
struct JsonAccess {
  using Value = nlohmann::basic_json<JsonMembers>;

  static const Value& Unwrap(Json json) { return *static_cast<const Value*>(json.value); }
  static Json View(const Value& value) { return Json(&value); }
  static JsonDocument Own(Value value) {
    return JsonDocument(std::make_shared<const Value>(std::move(value)));
  }
};

}  // namespace yard
