/*
 * A recursive descent reader that finds for itself where each value starts and ends, and hands
 * only single strings and words to the nlohmann parser. A token which that parser refuses, or a
 * structure nested too deep, so becomes one discarded value, and reading goes on behind it. Fail
 * instead throws and ends the whole read. Value, Array and Object leave the position just past
 * what they have read, which the next step relies on.
 */
#include "core/profile/LenientJson.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace yard {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kWhiteSpace = " \t\r\n";
/// What ends a number or a literal.
constexpr std::string_view kEndOfWord = " \t\r\n,:]}[{\"";

class LenientReader {
 public:
  LenientReader(std::string_view text, int mostLevels) : text(text), mostLevels(mostLevels) {}

  LenientReading Read(Json& value) {
    value = Value(0);
    SkipWhiteSpace();
    if (at != text.size()) Fail("more after the end");
    return reading;
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("{} at byte {}", what, at));
  }

  // The search gives npos when only white space is left; the minimum turns that into the text's
  // length, which Next and Read take as the end.
  void SkipWhiteSpace() { at = std::min(text.find_first_not_of(kWhiteSpace, at), text.size()); }

  char Next() {
    SkipWhiteSpace();
    if (at == text.size()) Fail("the end of the text");
    return text[at];
  }

  void Expect(char expected) {
    if (Next() != expected) Fail(fmt::format("no '{}'", expected));
    ++at;
  }

  Json Unreadable(size_t from) {
    if (reading.unreadable++ == 0) reading.firstUnreadable = fmt::format("byte {}", from);
    return Json(Json::value_t::discarded);
  }

  /// A string or a word, parsed alone, or nothing if it cannot be held.
  std::optional<Json> Token(size_t from) {
    try {
      // The parser throws for a word such as nul, and also for a number such as 1e999.
      return Json::parse(text.substr(from, at - from));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  void SkipString() {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      // Steps over the escaped character, so that an escaped quote does not close the string. A
      // backslash at the very end moves the position beyond the text, hence the >= below.
      if (text[at] == '\\') ++at;
    }
    if (at >= text.size()) Fail("an unclosed string");
    ++at;
  }

  /// Past a whole structure, its strings included.
  void SkipStructure() {
    std::string closers;
    do {
      const char c = Next();
      if (c == '"') {
        SkipString();
        continue;
      }
      if (c == '[' || c == '{') closers.push_back(c == '[' ? ']' : '}');
      if (c == ']' || c == '}') {
        // There is always a closer to compare with: the caller starts on an opener, and the loop
        // ends once the last one is popped.
        if (c != closers.back()) Fail("a bracket that closes nothing");
        closers.pop_back();
      }
      ++at;
    } while (!closers.empty());
  }

  Json Value(int level) {
    const char first = Next();
    const size_t from = at;
    if (first == '[' || first == '{') {
      // This also bounds the recursion. With mostLevels 2, the text [[[1]]] keeps two arrays, and
      // the third, met at level 2, is skipped whole.
      if (level >= mostLevels) {
        SkipStructure();
        return Unreadable(from);
      }
      return first == '[' ? Array(level + 1) : Object(level + 1);
    }
    if (first == '"') {
      SkipString();
    } else {
      at = std::min(text.find_first_of(kEndOfWord, at), text.size());
      // Catches a missing value, as in [1,] where the closer follows the comma.
      if (at == from) Fail("no value");
    }
    std::optional<Json> token = Token(from);
    return token ? std::move(*token) : Unreadable(from);
  }

  Json Array(int level) {
    Json array = Json::array();
    if (IsEmpty(']')) return array;
    do {
      array.push_back(Value(level));
    } while (Separated(']'));
    return array;
  }

  Json Object(int level) {
    Json object = Json::object();
    if (IsEmpty('}')) return object;
    do {
      if (Next() != '"') Fail("no key");
      const size_t from = at;
      SkipString();
      const std::optional<Json> key = Token(from);
      Expect(':');
      // Read even when the key cannot be held, since the position must pass the value to reach the
      // next member.
      Json value = Value(level);
      if (!key) {
        Unreadable(from);
      } else {
        // A repeated key overwrites the value before it.
        object[key->get<std::string>()] = std::move(value);
      }
    } while (Separated('}'));
    return object;
  }

  /// Past the opener, and past the closer too if it follows at once.
  bool IsEmpty(char closer) {
    ++at;
    if (Next() != closer) return false;
    ++at;
    return true;
  }

  /// Past a comma, or past the closer and false.
  bool Separated(char closer) {
    const char c = Next();
    ++at;
    if (c == ',') return true;
    if (c != closer) Fail(fmt::format("no ',' or '{}'", closer));
    return false;
  }

  std::string_view text;
  int mostLevels;
  size_t at = 0;
  LenientReading reading;
};

}  // namespace

LenientReading ReadJsonLeniently(std::string_view text, Json& value, int mostLevels) {
  return LenientReader(text, mostLevels).Read(value);
}

}  // namespace yard
