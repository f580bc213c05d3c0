/*
 * Turns a profile into one line of compact JSON. Writer walks the described fields recursively:
 * records become objects, lists arrays and absent optionals null. A TimeInGame also gets a
 * `DateTime` text, which holds the current time when its parts make no date. That text varies in
 * length with its fraction, so Writer sums how much longer it could have been, and
 * WriteMeasuredProfile returns this bound with the text.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileText.h"

namespace yard {
namespace {

namespace chrono = std::chrono;
using Value = nlohmann::ordered_json;

std::string IsoText(const TimeInGame& time) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.Year, time.Month, time.Day,
                     time.Hours, time.Minutes, time.Second);
}

/// Turns the profile's members into JSON values.
struct Writer {
  const Clock& clock;
  /// How many bytes longer the fractions of the times of now could be written within the second.
  size_t growth = 0;

  template <class Plain>
  Value Write(const Plain& value) {
    return value;
  }

  template <class T>
  Value Write(const std::optional<T>& record) {
    return record ? Write(*record) : Value();
  }

  template <class T>
  Value Write(const std::vector<T>& list) {
    Value array = Value::array();
    for (const T& element : list) array.push_back(Write(element));
    return array;
  }

  template <Described Record>
  Value Write(const Record& record) {
    Value object = Value::object();
    ForEachField(record, [&](std::string_view name, const auto& field) {
      object[std::string(name)] = Write(field);
    });
    if constexpr (std::is_same_v<Record, TimeInGame>) {
      object["DateTime"] = record.IsValid() ? IsoText(record) : IsoTextOfNow();
    }
    return object;
  }

  /// "2024-03-05T14:07:09.25+01:00", without a fraction that is zero.
  std::string IsoTextOfNow() {
    const UtcTime now = clock.UtcNow();
    // Rounding down keeps this within 0 to 999 before 1970 too, where truncation would give a
    // negative count.
    std::string fraction =
        fmt::format(".{:03}", (now - chrono::floor<chrono::seconds>(now)).count());
    // At most ".999".
    const size_t longestFraction = fraction.size();
    // ".250" becomes ".25" and adds 1 to `growth`. In ".000" nothing is found, npos + 1 wraps to
    // 0, and all 4 characters go.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    growth += longestFraction - fraction.size();
    const auto offset = chrono::duration_cast<chrono::minutes>(clock.LocalOffset(now)).count();
    // The sign is written apart from the hours, or an offset of -30 minutes would lose it:
    // "-00:30".
    return fmt::format("{}{}{}{:02}:{:02}", IsoText(TimeInGame(InLocalZone(now, clock))), fraction,
                       offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
  }
};

}  // namespace

std::string WriteProfile(const UserData& profile, const Clock& clock) {
  return WriteMeasuredProfile(profile, clock).text;
}

MeasuredProfile WriteMeasuredProfile(const UserData& profile, const Clock& clock) {
  Writer writer{clock};
  // A name that is not valid UTF-8 gets replacement characters; the strict handler would throw
  // instead.
  std::string text = writer.Write(profile).dump(-1, ' ', false, Value::error_handler_t::replace);
  const size_t longestLength = text.size() + writer.growth;
  return {std::move(text), longestLength};
}

}  // namespace yard
