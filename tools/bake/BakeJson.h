#pragma once

#include <filesystem>

namespace yard {

/// Copies the folders of hand-written JSON (templates, skeletons, settings) into the content.
void CopyJson(const std::filesystem::path& assets, const std::filesystem::path& content);

/// Builds every template in the content. Throws one error that lists all that are wrong.
void CheckTemplates(const std::filesystem::path& content);

/// Loads every skeleton. Throws at the first fault.
void CheckSkeletons(const std::filesystem::path& content);

}  // namespace yard
