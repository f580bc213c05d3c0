#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace yard {

/// The texts of files, by their path inside a folder.
using FolderFiles = std::map<std::filesystem::path, std::string>;

/// Makes `folder` hold exactly these files. It is left as it was when one cannot be written.
void ReplaceFolder(const std::filesystem::path& folder, const FolderFiles& files);

/// Throws a `CsvError` for a cell that is not UTF-8, which no asset can hold.
void ExpectUtf8(std::string_view cell, int line, std::string_view column);

}  // namespace yard
