#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"

namespace yard {

/// Empty when there is no such file.
std::string Contents(const std::filesystem::path& file);

/// Throws if the file cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Calls `bake`, unless the file `stamp` shows that it last succeeded on this version and source.
void BakeIfChanged(const std::filesystem::path& stamp, int version, std::string_view source,
                   FunctionRef<void()> bake);

}  // namespace yard
