/*
 * Prepares the saved profile before the game starts and checks it afterwards. The save in the
 * session's preferences is the state that the commands share: `given` and `give` fetch it through
 * StoredOrNew, change one thing and store it again, so that several such lines add up. `home`
 * starts on the result, and `saved` and `owned` look into it.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/NameConstants.h"
#include "core/profile/ProfileText.h"
#include "engine/platform/Preferences.h"
#include "playtest/harness/Arrival.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

using Document = nlohmann::json;

/// With every member, also those that the stored text leaves out.
UserData StoredOrNew(Session& session) {
  // Without a save, the edits begin from ReturningProfile. Nothing is stored here; that is left to
  // the callers.
  const bool isStored = !session.GetPreferences().GetString(NameConstants::UserData).empty();
  return isStored ? SavedProfile(session) : ReturningProfile();
}

Document AsDocument(Session& session) {
  return Document::parse(WriteProfile(StoredOrNew(session), session.platform.clock));
}

/// "Gold", "Gem", or a type and an id.
BaseItem ReadItem(Words& words) {
  const std::string name = words.Text();
  // Money names are tried first and need no id: in `give Gold 50` the 50 is the number. After
  // another kind the next word is the id, so `give TYPE 3` is one piece of item 3.
  if (const auto money = EnumFromName<MoneyType>(name)) {
    return {ItemType::Money, static_cast<int>(*money)};
  }
  const auto type = EnumFromName<ItemType>(name);
  if (!type || *type == ItemType::None) throw PlaytestFailure("{} is not a kind of item", name);
  return {*type, words.Integer()};
}

void Given(Playthrough& play, Words& words) {
  Document profile = AsDocument(play.session);
  // A reference into `profile`, so the assignment below changes the document itself. `at` throws
  // on a member that is not there, so a misspelt name fails instead of being added.
  Document& member = profile.at(Document::json_pointer("/" + words.Text()));
  member = Document::parse(words.Text());
  StoreProfile(play.session, ReadProfile(profile.dump()));
}

void Give(Playthrough& play, Words& words) {
  UserData profile = StoredOrNew(play.session);
  BaseItem item = ReadItem(words);
  item.number = words.IsAtEnd() ? 1 : words.Integer();
  profile.GetItemsByType(item.itemType)->push_back(item);
  StoreProfile(play.session, profile);
}

Finding IsSaved(Playthrough& play, Words& words) {
  const Document member = AsDocument(play.session).at(Document::json_pointer("/" + words.Text()));
  const std::string actual = "it is " + member.dump();
  if (words.Take("is")) return {member == Document::parse(words.Text()), actual};
  // A list counts by its length, so [4, 7, 9] compares as 3. Text and objects do not convert to a
  // number and throw; `is` compares those.
  return {
      words.Compare(member.is_array() ? static_cast<double>(member.size()) : member.get<double>()),
      actual};
}

Finding IsOwned(Playthrough& play, Words& words) {
  const BaseItem wanted = ReadItem(words);
  const UserData profile = SavedProfile(play.session);
  // Stays 0 when no entry has the id, so `= 0` holds for an item that is not there. Of several
  // entries with the id the last one counts, not the sum.
  int64_t number = 0;
  for (const BaseItem& item : *profile.GetItemsByType(wanted.itemType)) {
    if (item.itemId == wanted.itemId) number = item.number;
  }
  return {words.Compare(static_cast<double>(number)), fmt::format("there are {}", number)};
}

const Command kGiven("given",
                     "MEMBER JSON: before the start, sets it in a returning player's profile",
                     Given);
const Command kGive("give", "Gold|Gem NUMBER | TYPE ID: before the start, puts it in that profile",
                    Give);
const Command kHome("home", "starts on that profile, and closes the windows of the home screen",
                    [](Playthrough& play, Words&) {
                      StartAtHome(play.session, StoredOrNew(play.session));
                    });
const Command kCloseWindows("close-windows", "those that a visit to the home screen has opened",
                            [](Playthrough& play, Words&) { CloseWindows(play.session); });
const Command kSettle("settle", "waits until no screen is coming or going",
                      [](Playthrough& play, Words&) { SettleScreens(play.session); });

const Expectation kSaved("saved",
                         "MEMBER[/INNER] COMPARISON (of a list, its length) | MEMBER is JSON",
                         IsSaved);
const Expectation kOwned("owned", "Gold|Gem COMPARISON | TYPE ID COMPARISON: in the save", IsOwned);

}  // namespace

}  // namespace yard
