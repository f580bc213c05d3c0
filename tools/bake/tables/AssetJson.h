#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/base/Describe.h"

namespace yard {

/// A record in the form in which the game loads it. References to resources are left out.
template <class T>
nlohmann::ordered_json AssetJson(const T& value) {
  if constexpr (Described<T>) {
    auto object = nlohmann::ordered_json::object();
    ForEachField(value, [&]<class Field>(std::string_view name, const Field& field) {
      if constexpr (!std::is_pointer_v<Field>) object[std::string(name)] = AssetJson(field);
    });
    return object;
  } else if constexpr (DescribedEnum<T>) {
    return std::string(EnumName(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    auto list = nlohmann::ordered_json::array();
    for (const auto& element : value) list.push_back(AssetJson(element));
    return list;
  }
}

}  // namespace yard
