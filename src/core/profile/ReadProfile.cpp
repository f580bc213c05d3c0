#include <nlohmann/json.hpp>
#include <utility>

#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileText.h"
#include "engine/base/LenientJson.h"
#include "engine/content/ContentError.h"

namespace yard {
namespace {

using Value = nlohmann::json;

/// A profile is three levels deep.
constexpr int kMostLevels = 64;

void Expect(bool isSo, const char* what) {
  if (!isSo) throw std::runtime_error(std::string("expected ") + what);
}

/// Sets the profile's members from JSON values. A value that does not fit throws, and costs the
/// entry of a list or the member of the profile that holds it.
struct Reader {
  ProfileReading& reading;

  /// A value that could not even be parsed has been counted already.
  void Lose(const Value& value, std::string_view place, const std::exception& error) {
    if (value.is_discarded()) return;
    if (reading.lostValues++ == 0) reading.firstLoss = fmt::format("{}: {}", place, error.what());
  }

  void Read(const Value& value, bool& field) {
    Expect(value.is_boolean(), "true or false");
    field = value.get<bool>();
  }

  void Read(const Value& value, std::string& field) {
    Expect(value.is_string() || value.is_null(), "a text");
    field = value.is_null() ? "" : value.get<std::string>();
  }

  template <std::signed_integral Integer>
  void Read(const Value& value, Integer& field) {
    Expect(value.is_number_integer(), "a whole number");
    Expect(value.is_number_unsigned() ? std::in_range<Integer>(value.get<uint64_t>())
                                      : std::in_range<Integer>(value.get<int64_t>()),
           "a smaller number");
    field = value.get<Integer>();
  }

  void Read(const Value& value, ItemType& field) {
    int32_t number = 0;
    Read(value, number);
    field = static_cast<ItemType>(number);
  }

  template <class T>
  void Read(const Value& value, std::optional<T>& record) {
    if (!value.is_null()) Read(value, record.emplace());
  }

  /// A list that is not empty by default is an array of flags, whose entries keep their places:
  /// one that does not fit reads as 0. From any other list, it is left out.
  template <class T>
  void Read(const Value& value, std::vector<T>& list) {
    Expect(value.is_array() || value.is_null(), "a list");
    const bool keepsPlaces = !list.empty();
    list.clear();
    if (value.is_null()) return;
    for (size_t i = 0; i < value.size(); ++i) {
      const Value& element = value[i];
      if (Described<T> && element.is_null()) continue;
      try {
        T read{};
        Read(element, read);
        list.push_back(std::move(read));
      } catch (const std::exception& error) {
        Lose(element, fmt::format("[{}]", i), error);
        if (keepsPlaces) list.emplace_back();
      }
    }
  }

  template <Described Record>
  void Read(const Value& value, Record& record) {
    Expect(value.is_object() || value.is_null(), "a record");
    ForEachField(record, [&](std::string_view name, auto& field) {
      const auto member = value.find(name);
      if (member != value.end()) At(name, [&] { Read(*member, field); });
    });
  }

  /// Each member of the profile on its own.
  void ReadProfile(const Value& value, UserData& profile) {
    Expect(value.is_object(), "a record");
    ForEachField(profile, [&](std::string_view name, auto& field) {
      const auto member = value.find(name);
      if (member == value.end()) return;
      // Into a copy, so that a value that does not fit leaves the default.
      auto read = field;
      try {
        Read(*member, read);
        field = std::move(read);
      } catch (const std::exception& error) {
        Lose(*member, name, error);
      }
    });
  }
};

}  // namespace

ProfileReading ReadProfileLeniently(std::string_view text) {
  Expect(text.size() <= kMostProfileBytes, "a shorter text");
  Value root;
  const LenientReading json = ReadJsonLeniently(text, root, kMostLevels);
  ProfileReading reading{.lostValues = json.unreadable, .firstLoss = json.firstUnreadable};
  Reader{reading}.ReadProfile(root, reading.profile);
  return reading;
}

UserData ReadProfile(std::string_view text) {
  ProfileReading reading = ReadProfileLeniently(text);
  if (reading.lostValues > 0) {
    throw std::runtime_error(fmt::format("{} values cannot be read, the first at {}",
                                         reading.lostValues, reading.firstLoss));
  }
  return std::move(reading.profile);
}

}  // namespace yard
