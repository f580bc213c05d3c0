#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/base/MemberScanner.h"

namespace yard {
namespace {

using testing::ElementsAreArray;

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
  for (const size_t cut : cuts) {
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
  const std::vector<std::string> expected{R"("UserData": "{\"a\":[1,\"}\"]}")",
                                          R"("k\"ey": {"c": [2]})", R"("Sound": 12)",
                                          R"("Name": "Mo\\")"};
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    SCOPED_TRACE(text.substr(0, cut));
    const Scanned inTwo = Scan(text, {cut}, 24);
    EXPECT_THAT(inTwo.members, ElementsAreArray(expected));
    EXPECT_TRUE(inTwo.hasEnded);
    const Scanned inThree = Scan(text, {cut / 2, cut}, 24);
    EXPECT_THAT(inThree.members, ElementsAreArray(expected));
  }
  // A wanted value longer than the most is passed over, and one as long is kept.
  EXPECT_THAT(Scan(text, {}, 10).members,
              ElementsAreArray({R"("k\"ey": {"c": [2]})", R"("Sound": 12)", R"("Name": "Mo\\")"}));
}

TEST(MemberScannerTest, StopsWhereTheStructureBreaks) {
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

}  // namespace
}  // namespace yard
