#include <iterator>
#include <set>

#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "core/profile/ProfileText.h"
#include "core/profile/RepairProfile.h"
#include "engine/base/Log.h"
#include "engine/content/ContentError.h"
#include "engine/platform/Preferences.h"

namespace yard {
namespace {

/// One text that the store held for the profile, as the game would go on from it.
struct Candidate {
  std::string text;
  /// None when nothing can be made of the text.
  std::optional<UserData> profile;
  /// The profile as it would be saved, when there is one.
  std::string written;
  /// Read with no value lost, from a key that held nothing else.
  bool isWhole = false;
};

/// The rules every saved text passes through: it is read, repaired, and must then be short enough
/// to be saved and read again.
Candidate Judge(std::string text, bool isAlone, std::string_view origin, GameManager& manager) {
  Candidate candidate{std::move(text)};
  try {
    ProfileReading reading;
    if (!candidate.text.empty()) reading = ReadProfileLeniently(candidate.text);
    RepairProfile(reading.profile, manager, manager.GetRandom());
    MeasuredProfile written =
        WriteMeasuredProfile(reading.profile, manager.GetWorld().Get<Clock>());
    if (written.longestLength > kMostProfileBytes) {
      throw std::length_error(
          fmt::format("repaired, it could take {} bytes", written.longestLength));
    }
    if (reading.lostValues > 0) {
      LogWarning("{} loses {} values, the first at {:.200}", origin, reading.lostValues,
                 reading.firstLoss);
    }
    if (!isAlone) LogWarning("{} holds other values beside it", origin);
    candidate.isWhole = isAlone && reading.lostValues == 0;
    candidate.profile = std::move(reading.profile);
    candidate.written = std::move(written.text);
  } catch (const std::exception& error) {
    LogWarning("{} is damaged: {:.200}", origin, error.what());
  }
  return candidate;
}

/// Whether the first start has set it up: anything less is no player's.
bool HoldsPlayer(const Candidate& candidate) {
  return candidate.profile && candidate.profile->HasCreatedTimestamp();
}

bool IsEmpty(const Preferences::Text& held) {
  return held.text.value_or("").empty() && held.others.empty();
}

/// The key's string first, then the other values that it held.
void Consider(Preferences::Text held, std::string_view origin, GameManager& manager,
              std::vector<Candidate>& candidates) {
  const bool isAlone = held.others.empty();
  if (held.text) candidates.push_back(Judge(std::move(*held.text), isAlone, origin, manager));
  for (std::string& other : held.others) {
    candidates.push_back(Judge(std::move(other), false, origin, manager));
  }
}

}  // namespace

UserData GameManager::LoadUserData() {
  if (!hasTables) throw ContentError("The save is left alone, as the tables did not load");
  auto& store = GetWorld().Get<Preferences>();
  const Preferences::Text stored = store.GetText(NameConstants::UserData);
  const Preferences::Text lastGood = store.GetLastGoodText(NameConstants::UserData);
  hasLoadedUserData = true;
  hasDamagedSaveNotice = store.WasDamaged();
  if (IsEmpty(stored) && IsEmpty(lastGood)) {
    UserData fresh;
    RepairProfile(fresh, *this, GetRandom());
    return fresh;
  }

  std::vector<Candidate> candidates;
  if (!IsEmpty(stored)) Consider(stored, "The save", *this, candidates);
  const bool isStoredWhole = !candidates.empty() && candidates.front().isWhole;
  if (isStoredWhole && HoldsPlayer(candidates.front())) {
    return std::move(*candidates.front().profile);
  }
  // A store that lost the player its last good copy still holds, or is empty of any player while
  // the copy holds one, has lost the player by accident.
  std::vector<Candidate> copies;
  Consider(lastGood, "The last good copy of the save", *this, copies);
  if (isStoredWhole && std::ranges::none_of(copies, HoldsPlayer)) {
    return std::move(*candidates.front().profile);
  }
  hasDamagedSaveNotice = true;
  std::ranges::move(copies, std::back_inserter(candidates));

  // Better a copy that holds the player than one that is whole.
  const auto first = [&](const auto& isGood) { return std::ranges::find_if(candidates, isGood); };
  auto chosen = first([](const Candidate& c) { return c.isWhole && HoldsPlayer(c); });
  if (chosen == candidates.end()) chosen = first(HoldsPlayer);
  if (chosen == candidates.end()) chosen = first(&Candidate::isWhole);
  if (chosen == candidates.end()) {
    chosen = first([](const Candidate& c) { return c.profile.has_value(); });
  }
  UserData profile = chosen == candidates.end() ? UserData() : std::move(*chosen->profile);
  std::string text;
  if (chosen != candidates.end()) text = chosen->isWhole ? chosen->text : chosen->written;
  // Before any damaged text is kept, as that flushes: the flush must not carry a damaged text
  // into the last good copy.
  store.SetString(NameConstants::UserData, std::move(text));
  std::set<std::string_view> kept;
  for (const Candidate& candidate : candidates) {
    if (!candidate.isWhole && !candidate.text.empty() && kept.insert(candidate.text).second) {
      store.SetAside(NameConstants::UserData, candidate.text);
    }
  }
  store.Flush();
  return profile;
}

void GameManager::SaveUserData() {
  if (!hasLoadedUserData) return;
  MeasuredProfile written = WriteMeasuredProfile(userData, GetWorld().Get<Clock>());
  auto& store = GetWorld().Get<Preferences>();
  // Better the last copy than one that the next start would refuse.
  if (written.longestLength > kMostProfileBytes) {
    store.ReportFailure(
        fmt::format("The profile is not saved: at up to {} bytes, it could not be read back",
                    written.longestLength),
        Preferences::Failure::TooLong);
    return;
  }
  store.SetString(NameConstants::UserData, std::move(written.text));
  store.Flush();
}

}  // namespace yard
