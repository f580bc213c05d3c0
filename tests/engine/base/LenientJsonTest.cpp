#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/LenientJson.h"

namespace yard {
namespace {

using Json = nlohmann::json;
constexpr int kLevels = 8;

struct Case {
  std::string text;
  /// The value as read, with "?" for one discarded.
  std::string expected;
  int unreadable;
};

std::string Shown(const Json& value) {
  if (value.is_discarded()) return "?";
  if (!value.is_structured()) return value.dump();
  std::string shown = value.is_array() ? "[" : "{";
  for (const auto& [key, inner] : value.items()) {
    if (value.is_object()) shown += key + ":";
    shown += Shown(inner) + ",";
  }
  return shown + (value.is_array() ? "]" : "}");
}

TEST(LenientJsonTest, AValueThatCannotBeHeldCostsItselfAlone) {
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
  for (const char* text : {"", "[1,", "[1 2]", "{\"a\" 1}", "{\"a\": 1,}", "[1]]", "{} {}",
                           "\"open", "[}", "{1: 2}", "[[[[[[[[[[[[[[["}) {
    Json value;
    EXPECT_THROW(ReadJsonLeniently(text, value, kLevels), std::runtime_error) << text;
  }
}

TEST(LenientJsonTest, MembersComeInTheirOrderWithTheirTextAsItStands) {
  std::vector<std::tuple<std::string, std::string, bool>> members;
  ReadMembersLeniently(R"({"a": [1, 2], "b": 1e400, "a": "x"})", kLevels,
                       [&](const LenientMember& member) {
                         members.emplace_back(member.key, member.text, member.isReadable);
                       });
  const std::vector<std::tuple<std::string, std::string, bool>> expected{
      {"a", "[1, 2]", true}, {"b", "1e400", false}, {"a", "\"x\"", true}};
  EXPECT_EQ(members, expected);
  EXPECT_FALSE(ReadMembersLeniently("[1]", kLevels, [](const LenientMember&) {}).isWhole);
}

}  // namespace
}  // namespace yard
