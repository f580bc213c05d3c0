/*
 * Pins down how damaged JSON is read. ReadJsonLeniently builds a whole value, in which a part that
 * cannot be held is discarded or repaired and counted, while a broken structure makes it throw.
 * ReadMembersLeniently instead hands over the members of the outer object one by one as text,
 * tells through isWhole whether the structure held, and can go on after a break from keys that a
 * predicate accepts. The tests are mostly tables of a text and what must come of it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/LenientJson.h"

namespace yard {
namespace {

using Json = nlohmann::json;
// The deepest nesting that is kept, low enough for a short literal to go past it.
constexpr int kLevels = 8;

struct Case {
  std::string text;
  /// The value as read, with "?" for one discarded.
  std::string expected;
  // How many values or keys were discarded or repaired, each counted once: the string of bytes c0
  // 80 gets two U+FFFD yet adds one.
  int unreadable;
};

// Recurses through arrays and objects and puts a comma after each entry, the last included, so [1,
// 1e400] gives "[1,?,]".
std::string Shown(const Json& value) {
  if (value.is_discarded()) return "?";
  if (!value.is_structured()) return value.dump();
  std::string shown = value.is_array() ? "[" : "{";
  // For an array, items() gives the indices as keys, so keys are written for objects alone.
  for (const auto& [key, inner] : value.items()) {
    if (value.is_object()) shown += key + ":";
    shown += Shown(inner) + ",";
  }
  return shown + (value.is_array() ? "]" : "}");
}

TEST(LenientJsonTest, AValueThatCannotBeHeldCostsItselfAlone) {
  // Eight nested arrays, just at the limit. Inside one more array or object the innermost lands on
  // level nine, and that one is discarded.
  const std::string deep = std::string(kLevels, '[') + std::string(kLevels, ']');
  const Case cases[] = {
      {R"({"a": 1, "b": [true, null, "x"]})", R"({a:1,b:[true,null,"x",],})", 0},
      {"[1e400, -1e400, 1, 01, tru, nan, 2]", "[?,?,1,?,?,?,2,]", 5},
      // Only the part beyond the deepest level is lost.
      {"[" + deep + ", 3]", "[[[[[[[[?,],],],],],],],3,]", 1},
      {R"({"a": [[[[[[[[]]]]]]]], "b": 2})", "{a:[[[[[[[?,],],],],],],],b:2,}", 1},
      // Kept: what is UTF-8, and a surrogate pair. Each bad character alone becomes U+FFFD.
      {"[\"h\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\", \"\\ud83d\\ude00\"]", "[\"hé€😀\",\"😀\",]", 0},
      {"[\"a\\ud800b\", \"\\udc00\", \"\\ud800\\u0041\"]", "[\"a\uFFFDb\",\"\uFFFD\",\"\uFFFDA\",]",
       3},
      {"[\"\xff\", \"\xc0\x80\", \"\xe2\x82\", \"\xed\xa0\x80\", \"\xf4\x90\x80\x80\"]",
       "[\"\uFFFD\",\"\uFFFD\uFFFD\",\"\uFFFD\uFFFD\",\"\uFFFD\uFFFD\uFFFD\","
       "\"\uFFFD\uFFFD\uFFFD\uFFFD\",]",
       5},
      {"[\"\\q\", \"\\u12\", \"a\tb\"]", "[\"\uFFFD\",\"\uFFFD12\",\"a\uFFFDb\",]", 3},
      {"{\"\xff\": 1, \"b\": 2}", "{b:2,}", 1},
  };
  for (const Case& text : cases) {
    SCOPED_TRACE(text.text);
    Json value;
    const LenientReading reading = ReadJsonLeniently(text.text, value, kLevels);
    EXPECT_EQ(Shown(value), text.expected);
    EXPECT_EQ(reading.unreadable, text.unreadable);
  }
}

TEST(LenientJsonTest, ATextWhoseStructureIsBrokenIsNotReadAtAll) {
  // The last text opens 15 arrays, past the limit of 8, and closes none: nesting too deep to be
  // kept still has to balance.
  for (const char* text : {"", "[1,", "[1 2]", "{\"a\" 1}", "{\"a\": 1,}", "[1]]", "{} {}",
                           "\"open", "[}", "{1: 2}", "[[[[[[[[[[[[[[["}) {
    Json value;
    EXPECT_THROW(ReadJsonLeniently(text, value, kLevels), std::runtime_error) << text;
  }
}

TEST(LenientJsonTest, MembersComeInTheirOrderWithTheirTextAsItStands) {
  std::vector<std::tuple<std::string, std::string, bool>> members;
  // A repeated key is handed over each time. 1e400 overflows a double, so it comes as its text
  // with isReadable false.
  ReadMembersLeniently(R"({"a": [1, 2], "b": 1e400, "a": "x"})", kLevels,
                       [&](const LenientMember& member) {
                         members.emplace_back(member.key, member.text, member.isReadable);
                       });
  const std::vector<std::tuple<std::string, std::string, bool>> expected{
      {"a", "[1, 2]", true}, {"b", "1e400", false}, {"a", "\"x\"", true}};
  EXPECT_EQ(members, expected);
  // The outermost value has to be an object, so even a sound array does not count as whole.
  EXPECT_FALSE(ReadMembersLeniently("[1]", kLevels, [](const LenientMember&) {}).isWhole);
}

TEST(LenientJsonTest, AfterABreakTheReadingGoesOnFromAMemberThatStandsWhole) {
  // The keys at which reading may resume after a break. A key such as "a" does not restart it, but
  // is handed over again once "S" or "P" has, as in the second case.
  const auto resumesAt = [](std::string_view key) { return key == "P" || key == "S"; };
  // After a break, a string or number can count as a member once a comma or closing brace follows
  // it. Among the five values of "P" in one case, the array, the object, true and 01 are passed
  // over and -2 is kept. A text that ends right after "P": 1 gives nothing, since more digits
  // might follow.
  const struct {
    std::string text;
    std::vector<std::pair<std::string, std::string>> members;
  } cases[] = {
      {"\xEF\xBB\xBF{\"a\": 1, \"P\": \"x\"}", {{"P", R"("x")"}}},
      {"not JSON\n{\"S\": 1, \"a\": [2], \"P\": \"x\"}",
       {{"S", "1"}, {"a", "[2]"}, {"P", R"("x")"}}},
      {R"({a: 1, "P": "x"})", {{"P", R"("x")"}}},
      {std::string(5, '\0') + R"(: 1, "P": "x"})", {{"P", R"("x")"}}},
      // Read whole before the break, and after an end that came too soon, unless the object that
      // ended gave the same key.
      {R"({"S": 1} "P": "x"})", {{"S", "1"}, {"P", R"("x")"}}},
      {R"({"P": "x"} {"P": "y", "S": 1})", {{"P", R"("x")"}, {"S", "1"}}},
      {R"({"S": 1 x "P": "x", "S": 2})", {{"S", "1"}, {"P", R"("x")"}, {"S", "2"}}},
      // Escaped within a string, alone as a string, or of another shape, it is no member.
      {R"({x "a": "\"P\": \"y\"", "b": "P", "c": "\\", "P": "x"})", {{"P", R"("x")"}}},
      {R"({x "P": ["y"], "P": {"y": 1}, "P": true, "P": 01, "P": -2})", {{"P", "-2"}}},
      {R"({x "P": "y" "S": 1})", {{"S", "1"}}},
      {R"({x "a\"P": "y"})", {}},
      {R"({x "P": "y")", {}},
      {R"({x "P": 1)", {}},
      // Within an object inside another value, as what follows its end shows.
      {R"({x "a": {"P": "y", "S": 2}, "P": "x"})", {{"P", R"("x")"}}},
      {R"({x "a": [{"P": "y"}], "b": {"c": {"P": "y"}}, "P": "x"})", {{"P", R"("x")"}}},
      // Another break hides that, but a member of the same key that is sure comes first.
      {R"({x "a": {"P": "y", x "P": "x"})", {{"P", R"("x")"}}},
      {R"({x "a": {"P": "y"}{ "P": "x"})", {{"P", R"("x")"}}},
      {R"({x "a": {"P": "y", "S": 1, x)", {{"P", R"("y")"}, {"S", "1"}}},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.text);
    std::vector<std::pair<std::string, std::string>> members;
    // The empty fourth argument sets no filter on the keys, so "a" comes through as well.
    const MembersReading reading = ReadMembersLeniently(
        broken.text, kLevels,
        [&](const LenientMember& member) { members.emplace_back(member.key, member.text); }, {},
        resumesAt);
    // The break is reported even where members were recovered after it.
    EXPECT_FALSE(reading.isWhole);
    EXPECT_EQ(members, broken.members);
  }
}

TEST(LenientJsonTest, AMemberPassedOverWithNoValueBreaksTheStructureAsAReadOneDoes) {
  for (const bool isWanted : {true, false}) {
    // With isWanted false the reader passes over "a" and must still notice that no value follows
    // its colon.
    const auto wants = [&](std::string_view key) { return key != "a" || isWanted; };
    EXPECT_FALSE(
        ReadMembersLeniently(R"({"a": , "b": 1})", kLevels, [](const LenientMember&) {}, wants)
            .isWhole)
        << isWanted;
  }
}

}  // namespace
}  // namespace yard
