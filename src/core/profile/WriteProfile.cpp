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

/// "2024-03-05T14:07:09.25+01:00", without a fraction that is zero.
std::string IsoTextOfNow(const Clock& clock) {
  const UtcTime now = clock.UtcNow();
  std::string fraction = fmt::format(".{:03}", (now - chrono::floor<chrono::seconds>(now)).count());
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  const auto offset = chrono::duration_cast<chrono::minutes>(clock.LocalOffset(now)).count();
  return fmt::format("{}{}{}{:02}:{:02}", IsoText(TimeInGame(InLocalZone(now, clock))), fraction,
                     offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

/// Turns the profile's members into JSON values.
struct Writer {
  const Clock& clock;

  template <class Plain>
  Value Write(const Plain& value) const {
    return value;
  }

  template <class T>
  Value Write(const std::optional<T>& record) const {
    return record ? Write(*record) : Value();
  }

  template <class T>
  Value Write(const std::vector<T>& list) const {
    Value array = Value::array();
    for (const T& element : list) array.push_back(Write(element));
    return array;
  }

  template <Described Record>
  Value Write(const Record& record) const {
    Value object = Value::object();
    ForEachField(record, [&](std::string_view name, const auto& field) {
      object[std::string(name)] = Write(field);
    });
    if constexpr (std::is_same_v<Record, TimeInGame>) {
      object["DateTime"] = record.IsValid() ? IsoText(record) : IsoTextOfNow(clock);
    }
    return object;
  }
};

/// The clock, but at the last moment of its second, whose fraction is written longest.
class EndOfSecond final : public Clock {
 public:
  explicit EndOfSecond(const Clock& clock) : clock(clock) {}

  UtcTime UtcNow() const override {
    return chrono::floor<chrono::seconds>(clock.UtcNow()) + chrono::seconds(1) -
           UtcTime::duration(1);
  }
  chrono::seconds LocalOffset(UtcTime at) const override { return clock.LocalOffset(at); }

 private:
  const Clock& clock;
};

}  // namespace

std::string WriteProfile(const UserData& profile, const Clock& clock) {
  return Writer{clock}.Write(profile).dump(-1, ' ', false, Value::error_handler_t::replace);
}

size_t LongestProfileLength(const UserData& profile, const Clock& clock) {
  return WriteProfile(profile, EndOfSecond(clock)).size();
}

}  // namespace yard
