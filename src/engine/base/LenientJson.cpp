#include "engine/base/LenientJson.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/Stretches.h"

namespace yard {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kWhiteSpace = " \t\r\n";
/// What ends a number or a literal.
constexpr std::string_view kEndOfWord = " \t\r\n,:]}[{\"";
constexpr std::string_view kReplacement = "\\ufffd";

/// The code unit of a "\uXXXX" escape at `at`.
std::optional<unsigned> UnitAt(std::string_view text, size_t at) {
  constexpr size_t kLength = 6;
  if (text.substr(at, 2) != "\\u" || at + kLength > text.size()) return std::nullopt;
  unsigned unit = 0;
  const char* digits = text.data() + at + 2;
  const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
  if (error != std::errc() || end != digits + 4) return std::nullopt;
  return unit;
}

/// The length of the UTF-8 character at `at`, or 0 if none begins there.
size_t CharacterLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) -> unsigned {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  const auto follows = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const bool second = lead == 0xE0   ? follows(1, 0xA0)
                        : lead == 0xED ? follows(1, 0x80, 0x9F)
                                       : follows(1);
    return second && follows(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const bool second = lead == 0xF0   ? follows(1, 0x90)
                        : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                       : follows(1);
    return second && follows(2) && follows(3) ? 4 : 0;
  }
  return 0;
}

/// A JSON string, from its quotes, with every character that cannot be held made U+FFFD.
std::string Mended(std::string_view string) {
  std::string mended = "\"";
  const std::string_view inside = string.substr(1, string.size() - 2);
  for (size_t at = 0; at < inside.size();) {
    const char c = inside[at];
    if (c == '\\') {
      const char escaped = at + 1 < inside.size() ? inside[at + 1] : ' ';
      if (escaped != 'u') {
        const bool isKnown = std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos;
        mended += isKnown ? inside.substr(at, 2) : kReplacement;
        at += 2;
        continue;
      }
      const std::optional<unsigned> unit = UnitAt(inside, at);
      if (!unit) {
        mended += kReplacement;
        at += 2;
        continue;
      }
      const bool isHigh = *unit >= 0xD800 && *unit <= 0xDBFF;
      const bool isLow = *unit >= 0xDC00 && *unit <= 0xDFFF;
      const std::optional<unsigned> next = isHigh ? UnitAt(inside, at + 6) : std::nullopt;
      if (next && *next >= 0xDC00 && *next <= 0xDFFF) {
        mended += inside.substr(at, 12);
        at += 12;
      } else {
        mended += isHigh || isLow ? kReplacement : inside.substr(at, 6);
        at += 6;
      }
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
      mended += kReplacement;
      ++at;
      continue;
    }
    const size_t length = CharacterLength(inside, at);
    mended += length > 0 ? inside.substr(at, length) : kReplacement;
    at += std::max<size_t>(length, 1);
  }
  return mended + '"';
}

class LenientReader {
 public:
  LenientReader(std::string_view text, int mostLevels) : text(text), mostLevels(mostLevels) {}

  LenientReading Read(Json& value) {
    value = Value(0);
    ExpectTheEnd();
    return reading;
  }

  MembersReading ReadMembers(FunctionRef<void(const LenientMember&)> visit,
                             FunctionRef<bool(std::string_view)> wants,
                             FunctionRef<bool(std::string_view)> resumesAt) {
    MembersReading result;
    // Where a search after a break begins: past the last member read whole.
    size_t searchFrom = 0;
    bool isResumed = false;
    Stretches<HeldMember> stretches;
    bool hasFirstEnded = false;
    std::set<std::string, std::less<>> sureKeys;
    for (;;) {
      try {
        if (isResumed || !ReadsEmptyObject()) {
          do {
            ReadMember(isResumed ? &stretches : nullptr, visit, wants, sureKeys);
            // The quote that closed it may open a key, if the structure breaks after it.
            searchFrom = text[at - 1] == '"' ? at - 1 : at;
          } while (Separated('}'));
        }
        // A member of an object within another value is followed by more of the outer structure.
        SkipWhiteSpace();
        const bool isNested =
            at < text.size() && std::string_view(",}]").find(text[at]) != std::string_view::npos;
        if (isResumed) {
          stretches.End(isNested, hasFirstEnded);
        } else {
          hasFirstEnded = true;
        }
        searchFrom = at;
        ExpectTheEnd();
        break;
      } catch (const std::runtime_error& error) {
        if (result.isWhole) result = {false, error.what()};
        stretches.Break();
      }
      const std::optional<size_t> resumption =
          resumesAt ? Resumption(searchFrom, resumesAt) : std::nullopt;
      if (!resumption) break;
      at = *resumption;
      searchFrom = at + 1;
      isResumed = true;
    }
    stretches.ForEachCounted(sureKeys, [&](const HeldMember& member) {
      if (!wants || wants(member.key)) {
        visit({member.key, member.value, text.substr(member.from, member.to - member.from),
               member.isReadable});
      }
    });
    return result;
  }

 private:
  /// A member of a stretch read after a break, held until the stretch shows that it stands in the
  /// object itself.
  struct HeldMember {
    std::string key;
    Json value;
    size_t from;
    size_t to;
    bool isReadable;
  };

  /// Past the object's opener, and past its closer too if it is empty.
  bool ReadsEmptyObject() {
    if (Next() != '{') Fail("no record");
    return IsEmpty('}');
  }

  /// Reads one member, and hands it over, or holds it. The keys of those handed over or passed
  /// over are `sure`.
  void ReadMember(Stretches<HeldMember>* held, FunctionRef<void(const LenientMember&)> visit,
                  FunctionRef<bool(std::string_view)> wants,
                  std::set<std::string, std::less<>>& sure) {
    const std::optional<std::string> key = Key();
    SkipWhiteSpace();
    const size_t from = at;
    if (key && wants && !held && !wants(*key)) {
      SkipValue();
      sure.insert(*key);
      return;
    }
    const int unreadableBefore = reading.unreadable;
    Json value = Value(1);
    if (at == text.size() && std::string_view("\"[{").find(text[from]) == std::string_view::npos) {
      Fail("a word cut short");
    }
    if (!key) return;
    const bool isReadable = reading.unreadable == unreadableBefore;
    if (!held) sure.insert(*key);
    if (held) {
      held->Hold({*key, std::move(value), from, at, isReadable});
    } else {
      visit({*key, value, text.substr(from, at - from), isReadable});
    }
  }

  /// Whether the quote at `quote` is escaped by the backslashes before it.
  bool IsEscaped(size_t quote) const {
    if (quote == 0) return false;
    const size_t run = quote - (text.find_last_not_of('\\', quote - 1) + 1);
    return run % 2 == 1;
  }

  /// The first place from `from` on where a member that `resumesAt` takes stands whole, as the
  /// store writes it: its key, written without escapes in quotes that no backslash escapes, a
  /// colon, a string or an integer, and a comma or the object's end.
  std::optional<size_t> Resumption(size_t from, FunctionRef<bool(std::string_view)> resumesAt) {
    const size_t before = at;
    std::optional<size_t> found;
    for (size_t quote = text.find('"', from); quote != std::string_view::npos && !found;
         quote = text.find('"', quote + 1)) {
      if (IsEscaped(quote)) continue;
      at = quote;
      try {
        SkipString();
        const std::string_view key = text.substr(quote + 1, at - quote - 2);
        if (key.find('\\') != std::string_view::npos || !resumesAt(key) || Next() != ':') continue;
        ++at;
        if (Next() == '"') {
          SkipString();
        } else if (!SkipInteger()) {
          continue;
        }
        const char after = Next();
        if (after == ',' || after == '}') found = quote;
      } catch (const std::runtime_error&) {
      }
    }
    at = before;
    return found;
  }

  /// Past an integer as JSON writes it, followed by what ends a word; or nothing.
  bool SkipInteger() {
    const size_t end = std::min(text.find_first_of(kEndOfWord, at), text.size());
    std::string_view word = text.substr(at, end - at);
    if (word.starts_with('-')) word.remove_prefix(1);
    const bool isInteger = !word.empty() &&
                           word.find_first_not_of("0123456789") == std::string_view::npos &&
                           (word.size() == 1 || word.front() != '0');
    if (isInteger) at = end;
    return isInteger;
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("{} at byte {}", what, at));
  }

  void SkipWhiteSpace() { at = std::min(text.find_first_not_of(kWhiteSpace, at), text.size()); }

  char Next() {
    SkipWhiteSpace();
    if (at == text.size()) Fail("the end of the text");
    return text[at];
  }

  void ExpectTheEnd() {
    SkipWhiteSpace();
    if (at != text.size()) Fail("more after the end");
  }

  void CountUnreadable(size_t from) {
    if (reading.unreadable++ == 0) reading.firstUnreadable = fmt::format("byte {}", from);
  }

  Json Unreadable(size_t from) {
    CountUnreadable(from);
    return Json(Json::value_t::discarded);
  }

  /// A word or a string, parsed alone; a string that cannot be held, mended.
  std::optional<Json> Token(size_t from) {
    const std::string_view token = text.substr(from, at - from);
    try {
      return Json::parse(token);
    } catch (const std::exception&) {
      if (token.front() != '"') return std::nullopt;
    }
    CountUnreadable(from);
    try {
      return Json::parse(Mended(token));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  void SkipString() {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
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
        if (c != closers.back()) Fail("a bracket that closes nothing");
        closers.pop_back();
      }
      ++at;
    } while (!closers.empty());
  }

  /// Past a value, without reading it.
  void SkipValue() {
    const char first = Next();
    if (first == '[' || first == '{') {
      SkipStructure();
    } else if (first == '"') {
      SkipString();
    } else {
      const size_t from = at;
      at = std::min(text.find_first_of(kEndOfWord, at), text.size());
      if (at == from) Fail("no value");
    }
  }

  Json Value(int level) {
    const char first = Next();
    const size_t from = at;
    if (first == '[' || first == '{') {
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

  /// A member's key, and past the colon after it. None if it cannot be held.
  std::optional<std::string> Key() {
    if (Next() != '"') Fail("no key");
    const size_t from = at;
    SkipString();
    std::optional<std::string> key;
    try {
      key = Json::parse(text.substr(from, at - from)).get<std::string>();
    } catch (const std::exception&) {
      CountUnreadable(from);
    }
    if (Next() != ':') Fail("no ':'");
    ++at;
    return key;
  }

  Json Object(int level) {
    Json object = Json::object();
    if (IsEmpty('}')) return object;
    do {
      const std::optional<std::string> key = Key();
      Json value = Value(level);
      if (key) object[*key] = std::move(value);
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

MembersReading ReadMembersLeniently(std::string_view text, int mostLevels,
                                    FunctionRef<void(const LenientMember&)> visit,
                                    FunctionRef<bool(std::string_view key)> wants,
                                    FunctionRef<bool(std::string_view key)> resumesAt) {
  return LenientReader(text, mostLevels).ReadMembers(visit, wants, resumesAt);
}

}  // namespace yard
