#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Describe.h"

namespace yard {

/// A dictionary that is stored in an asset as two parallel lists.
template <class Key, class Value>
struct SerializableDictionary {
  std::map<Key, Value, std::less<>> entries;
  std::vector<Key> keys;
  std::vector<Value> values;

  /// Refills the lists from `entries`.
  void BeforeStore() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : entries) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Refills `entries` from the lists, as far as the shorter goes. A repeated key keeps its later
  /// value.
  void AfterLoad() {
    entries.clear();
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) entries[keys[i]] = values[i];
  }
};

using StringStringDictionary = SerializableDictionary<std::string, std::string>;
BOOST_DESCRIBE_STRUCT(StringStringDictionary, (), (keys, values))

using StringIntDictionary = SerializableDictionary<std::string, int32_t>;
BOOST_DESCRIBE_STRUCT(StringIntDictionary, (), (keys, values))

}  // namespace yard
