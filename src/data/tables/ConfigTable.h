#pragma once

#include <string_view>

namespace yard {

/// What all tables share. A table with a comma-separated source also has `LoadConfig`, which `bake`
/// calls with the source's text: it throws a `CsvError` and then leaves the table as it was.
struct ConfigTable {
  static constexpr std::string_view kFolder = "tables";
};

}  // namespace yard
