#include "engine/base/MemberScanner.h"

#include <nlohmann/json.hpp>

namespace yard {
namespace {

/// No key of our own is longer; a longer one is passed over with its value.
constexpr size_t kMostKeyBytes = 256;
/// Between a kept member's key and its value.
constexpr std::string_view kColon = ": ";

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// The key that a quoted key text stands for, or nothing.
std::optional<std::string> KeyOf(const std::string& quoted) {
  if (quoted.size() > kMostKeyBytes) return std::nullopt;
  if (quoted.find('\\') == std::string::npos) return quoted.substr(1, quoted.size() - 2);
  try {
    return nlohmann::json::parse(quoted).get<std::string>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

bool MemberScanner::Take(std::string_view piece) {
  for (size_t at = 0; at < piece.size(); ++at) {
    // A string passed over goes by in long strides.
    if (state == State::InString && !isEscaped && !isKept) {
      const size_t stop = piece.find_first_of("\"\\", at);
      if (stop == std::string_view::npos) break;
      at = stop;
    }
    Step(piece[at]);
    if (state == State::Ended || state == State::Broken) return false;
  }
  return true;
}

void MemberScanner::Step(char c) {
  switch (state) {
    case State::BeforeObject:
      Expect(c, '{', State::BeforeKey);
      return;
    case State::BeforeKey:
      if (c == '"') {
        key.assign(1, c);
        isEscaped = false;
        state = State::InKey;
      } else if (c == '}') {
        state = State::Ended;
      } else if (!IsWhiteSpace(c)) {
        state = State::Broken;
      }
      return;
    case State::InKey:
      if (key.size() <= kMostKeyBytes) key += c;
      if (ClosesString(c)) state = State::BeforeColon;
      return;
    case State::BeforeColon:
      Expect(c, ':', State::BeforeValue);
      return;
    case State::BeforeValue:
      if (!IsWhiteSpace(c)) BeginValue(c);
      return;
    case State::InValue:
      Keep(c);
      if (c == '"') {
        state = State::InString;
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if ((c == ']' || c == '}') && --depth == 0) {
        EndValue();
      }
      return;
    case State::InString:
      Keep(c);
      if (!ClosesString(c)) return;
      if (depth == 0) {
        EndValue();
      } else {
        state = State::InValue;
      }
      return;
    case State::InWord:
      if (IsWhiteSpace(c) || c == ',' || c == '}' || c == ']') {
        EndValue();
        Step(c);
      } else {
        Keep(c);
      }
      return;
    case State::AfterValue:
      if (c == ',')
        state = State::BeforeKey;
      else if (c == '}')
        state = State::Ended;
      else if (!IsWhiteSpace(c))
        state = State::Broken;
      return;
    case State::Ended:
    case State::Broken:
      return;
  }
}

void MemberScanner::Expect(char c, char wanted, State next) {
  if (c == wanted) {
    state = next;
  } else if (!IsWhiteSpace(c)) {
    state = State::Broken;
  }
}

bool MemberScanner::ClosesString(char c) {
  if (isEscaped) {
    isEscaped = false;
    return false;
  }
  isEscaped = c == '\\';
  return c == '"';
}

void MemberScanner::BeginValue(char c) {
  const std::optional<std::string> name = KeyOf(key);
  isKept = name && wants(*name);
  if (isKept) {
    member = key;
    member += kColon;
  }
  depth = 0;
  isEscaped = false;
  Keep(c);
  if (c == '"') {
    state = State::InString;
  } else if (c == '[' || c == '{') {
    depth = 1;
    state = State::InValue;
  } else {
    state = State::InWord;
  }
}

void MemberScanner::EndValue() {
  if (isKept) members.push_back(std::move(member));
  member.clear();
  isKept = false;
  state = State::AfterValue;
}

void MemberScanner::Keep(char c) {
  if (!isKept) return;
  if (member.size() - key.size() - kColon.size() >= mostValueBytes) {
    isKept = false;
    member.clear();
    return;
  }
  member += c;
}

}  // namespace yard
