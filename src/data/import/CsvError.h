#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace yard {

/// A fault at one place of a comma-separated source. Whoever opened the file adds its name.
class CsvError : public std::runtime_error {
 public:
  /// Lines count from 1; `column` is the name in the header.
  CsvError(int line, std::string_view column, std::string_view problem)
      : std::runtime_error("line " + std::to_string(line) + ", column \"" + std::string(column) +
                           "\": " + std::string(problem)) {}
};

}  // namespace yard
