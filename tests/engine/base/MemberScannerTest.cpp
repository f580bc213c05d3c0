/*
 * Tests a scanner that takes JSON text in pieces and keeps the wanted members of the outer object
 * as text. Scan feeds it the pieces between given cuts and returns the members and whether the
 * object ended. The results are compared with fixed lists first, wherever the cut falls, and then,
 * for many kinds of damage, with what ReadMembersLeniently makes of the same text in one go. That
 * comparison holds the two to the same rules for going on after a break.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/LenientJson.h"
#include "engine/base/MemberScanner.h"

namespace yard {
namespace {

using testing::ElementsAreArray;

// std::less<> lets contains take a string_view without making a string. The last key holds a
// quote, so it matches only if escapes in keys are decoded.
const std::set<std::string, std::less<>> kWanted{"Name", "Sound", "UserData", "k\"ey"};

const auto kIsWanted = [](std::string_view key) { return kWanted.contains(key); };

struct Scanned {
  std::vector<std::string> members;
  bool hasEnded;
};

/// The text given in the pieces that the cuts make.
Scanned Scan(std::string_view text, std::initializer_list<size_t> cuts, size_t mostValueBytes) {
  MemberScanner scanner(kIsWanted, mostValueBytes);
  size_t from = 0;
  // Cuts are offsets into the whole text and must not decrease, or cut - from would wrap around.
  for (const size_t cut : cuts) {
    // Once Take returns false the remaining pieces are not given, and what was kept so far is the
    // result.
    if (!scanner.Take(text.substr(from, cut - from)))
      return {scanner.Members(), scanner.HasEnded()};
    from = cut;
  }
  scanner.Take(text.substr(from));
  return {scanner.Members(), scanner.HasEnded()};
}

TEST(MemberScannerTest, KeepsTheWantedMembersWhereverTheTextIsCut) {
  const std::string text =
      R"( {"UserData": "{\"a\":[1,\"}\"]}", "Other": [1, {"b": "]\\"}], "k\"ey" : {"c": [2]},)"
      R"( "Sound":12 , "Long": "0123456789", "Note": "a\nb", "Name": "Mo\\"} and after)";
  // Members come out as the key, a colon, one space and the value's own text, so "Sound":12
  // becomes "Sound": 12.
  const std::vector<std::string> expected{R"("UserData": "{\"a\":[1,\"}\"]}")",
                                          R"("k\"ey": {"c": [2]})", R"("Sound": 12)",
                                          R"("Name": "Mo\\")"};
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    SCOPED_TRACE(text.substr(0, cut));
    // The longest wanted value, that of "UserData", has 19 bytes and fits into 24. The limit of 10
    // further down drops it but keeps {"c": [2]}, which has exactly 10.
    const Scanned inTwo = Scan(text, {cut}, 24);
    EXPECT_THAT(inTwo.members, ElementsAreArray(expected));
    EXPECT_TRUE(inTwo.hasEnded);
    // Halving makes the first piece empty for a cut of 0 or 1, which must change nothing.
    const Scanned inThree = Scan(text, {cut / 2, cut}, 24);
    EXPECT_THAT(inThree.members, ElementsAreArray(expected));
  }
  // A wanted value longer than the most is passed over, and one as long is kept.
  EXPECT_THAT(Scan(text, {}, 10).members,
              ElementsAreArray({R"("k\"ey": {"c": [2]})", R"("Sound": 12)", R"("Name": "Mo\\")"}));
}

TEST(MemberScannerTest, StopsWhereTheStructureBreaks) {
  // A number is complete once something after it shows that it has ended: the 1 before a space is
  // kept, while the 2 that ends the last text is not.
  const struct {
    std::string text;
    std::vector<std::string> members;
  } cases[] = {
      {R"(x{"Name": 1})", {}},
      {R"({"Name" x: 1})", {}},
      {R"({"Name": 1 x, "Sound": 2})", {R"("Name": 1)"}},
      {R"({"Name": 1, x, "Sound": 2})", {R"("Name": 1)"}},
      {R"({"Name": 1, "Sound": [2)", {R"("Name": 1)"}},
      {R"({"Name": 1, "Sound": 2)", {R"("Name": 1)"}},
  };
  for (const auto& odd : cases) {
    SCOPED_TRACE(odd.text);
    const Scanned scanned = Scan(odd.text, {}, 24);
    EXPECT_THAT(scanned.members, ElementsAreArray(odd.members));
    EXPECT_FALSE(scanned.hasEnded);
  }
}

/// Its members that hold JSON, as the store reads them again one by one.
std::vector<std::string> Readable(std::vector<std::string> members) {
  // Braces turn a member into an object that can be parsed alone. Both sides of the comparison are
  // filtered this way, so they may differ in members whose value is not valid JSON.
  std::erase_if(members,
                [](const std::string& m) { return !nlohmann::json::accept("{" + m + "}"); });
  return members;
}

TEST(MemberScannerTest, AfterABreakItKeepsWhatAReadingOfTheWholeTextKeeps) {
  // Look-alikes of the wanted keys before the one that counts: within other values, escaped in a
  // string, and a string alone.
  const std::string text =
      "{\n  \"Sound\": 6,\n  \"Other\": {\"UserData\": \"theirs\", \"Sound\": 9},\n"
      "  \"Name\": \"Thai\",\n  \"List\": [{\"Sound\": 9, \"UserData\": \"theirs\"}, 2],\n"
      "  \"Word\": \"UserData\",\n  \"Quote\": \"\\\"UserData\\\": \\\"theirs\\\"\",\n"
      "  \"Slashes\": \"\\\\\\\\\",\n  \"UserData\": \"{\\\"countPlay\\\":2}\",\n  \"Zone\": "
      "1\n}\n";
  std::vector<std::string> broken;
  // Does damage at each offset in turn: the start blanked with zeros, bytes inserted, one byte
  // lost or one replaced.
  for (size_t at = 0; at < text.size(); ++at) {
    broken.push_back(std::string(at + 1, '\0') + text.substr(at + 1));
    broken.push_back(text.substr(0, at) + "\x01\"}{" + text.substr(at));
    broken.push_back(text.substr(0, at) + text.substr(at + 1));
    // And broken again after a look-alike within another value, which only what follows can judge.
    if (at < text.find("\"Other\"")) {
      std::string twice = text;
      // The 10 is the length of "theirs" with its quotes, comma and space, so the x lands just
      // before the inner "Sound" and breaks the object of "Other" from within.
      twice.insert(twice.find("\"theirs\", ") + 10, "x ");
      broken.push_back(std::string(at + 1, '\0') + twice.substr(at + 1));
    }
    for (const char odd : std::string_view("\"}{][,:\\x ")) {
      broken.push_back(text.substr(0, at) + odd + text.substr(at));
      broken.push_back(text.substr(0, at) + odd + text.substr(at + 1));
    }
  }
  for (const std::string& damaged : broken) {
    SCOPED_TRACE(nlohmann::json(damaged).dump());
    std::vector<std::string> whole;
    // The reference result. No key filter is given, so the wanted members are picked in the
    // callback and written in the scanner's form.
    ReadMembersLeniently(
        damaged, 64,
        [&](const LenientMember& member) {
          if (kIsWanted(member.key)) {
            whole.push_back(nlohmann::json(member.key).dump() + ": " + std::string(member.text));
          }
        },
        {}, kIsWanted);
    // Cuts before the first byte, a third of the way in and near the end. The texts are far longer
    // than 5 bytes, so the subtraction cannot wrap.
    for (const size_t cut : {size_t{0}, damaged.size() / 3, damaged.size() - 5}) {
      // A limit of 1 << 20 bytes is beyond the length of these texts, so size drops nothing. The
      // third argument lets the scan go on at a wanted key after a break.
      MemberScanner scanner(kIsWanted, 1 << 20, kIsWanted);
      if (scanner.Take(std::string_view(damaged).substr(0, cut))) {
        scanner.Take(std::string_view(damaged).substr(cut));
      }
      ASSERT_EQ(Readable(scanner.Members()), Readable(whole)) << cut;
    }
  }
}

}  // namespace
}  // namespace yard
