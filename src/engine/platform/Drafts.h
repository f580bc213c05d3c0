#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

// The files of the data folder that are written whole, each time through a draft of its own
// beside it, "<file>.draft-" and six letters or digits: the preference store, its last good copy,
// a damaged text kept beside them ("<key>.damaged-N.txt") and the reminder schedule. No other file
// has drafts, so that what a stopped run left can be told from a file of the player's own.

inline constexpr std::string_view kStoreFile = "preferences.json";
inline constexpr std::string_view kLastGoodFile = "preferences.last-good.json";
inline constexpr std::string_view kReminderFile = "reminders.json";

/// The name for a draft of `file`, with the six places that mkostemp fills in.
/// Throws std::invalid_argument for a file that is not written through drafts.
std::string DraftTemplate(const std::filesystem::path& file);

/// The drafts in `folder`: plain files, not links, under a draft's name.
std::vector<std::filesystem::path> LeftDrafts(const std::filesystem::path& folder);

}  // namespace yard
