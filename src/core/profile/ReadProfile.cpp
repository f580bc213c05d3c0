#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileText.h"
#include "engine/content/ContentError.h"

namespace yard {
namespace {

using Value = nlohmann::json;

/// A profile is three levels deep.
constexpr int kMostLevels = 64;

bool IsDeeperThan(const Value& value, int levels) {
  if (!value.is_structured()) return false;
  return levels == 0 || std::any_of(value.begin(), value.end(), [&](const Value& inner) {
           return IsDeeperThan(inner, levels - 1);
         });
}

void Expect(bool isSo, const char* what) {
  if (!isSo) throw std::runtime_error(std::string("expected ") + what);
}

/// Sets the profile's members from JSON values.
struct Reader {
  static void Read(const Value& value, bool& field) { field = value.get<bool>(); }

  static void Read(const Value& value, std::string& field) {
    field = value.is_null() ? "" : value.get<std::string>();
  }

  template <std::signed_integral Integer>
  static void Read(const Value& value, Integer& field) {
    Expect(value.is_number_integer(), "a whole number");
    Expect(value.is_number_unsigned() ? std::in_range<Integer>(value.get<uint64_t>())
                                      : std::in_range<Integer>(value.get<int64_t>()),
           "a smaller number");
    field = value.get<Integer>();
  }

  static void Read(const Value& value, ItemType& field) {
    int32_t number = 0;
    Read(value, number);
    field = static_cast<ItemType>(number);
  }

  template <class T>
  static void Read(const Value& value, std::optional<T>& record) {
    if (!value.is_null()) Read(value, record.emplace());
  }

  template <class T>
  static void Read(const Value& value, std::vector<T>& list) {
    Expect(value.is_array() || value.is_null(), "a list");
    list.clear();
    for (const Value& element : value) {
      if (Described<T> && element.is_null()) continue;
      Read(element, list.emplace_back());
    }
  }

  template <Described Record>
  static void Read(const Value& value, Record& record) {
    Expect(value.is_object() || value.is_null(), "a record");
    ForEachField(record, [&](std::string_view name, auto& field) {
      const auto member = value.find(name);
      if (member != value.end()) At(name, [&] { Read(*member, field); });
    });
  }
};

}  // namespace

UserData ReadProfile(std::string_view text) {
  Expect(text.size() <= kMostProfileBytes, "a shorter text");
  // The parser takes a zero byte for the end of the text.
  Expect(text.find('\0') == std::string_view::npos, "no zero bytes");
  const Value root = Value::parse(text);
  Expect(root.is_object(), "a record");
  Expect(!IsDeeperThan(root, kMostLevels), "less nesting");
  UserData profile;
  Reader::Read(root, profile);
  return profile;
}

}  // namespace yard
