#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/import/CSVReader.h"
#include "data/import/CsvError.h"

namespace yard {

/// Calls `use` with the file's text, and puts the file's name before any fault found in it.
template <class Use>
auto UseSource(const std::filesystem::path& file, Use use) {
  try {
    return use(ReadSourceFile(file));
  } catch (const CsvError& error) {
    throw std::runtime_error(file.string() + ", " + error.what());
  }
}

}  // namespace yard
