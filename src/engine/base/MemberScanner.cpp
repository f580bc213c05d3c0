/*
 * Runs a state machine over the text byte by byte, so a piece may end anywhere, even within a key
 * or an escape. `Take` feeds `Step`, which follows the object's own members and leaves the inside
 * of a bracketed value to `StepWithin`. A wanted member is copied as it goes by and filed when its
 * value ends: among the sure ones before any break, else in `stretches`. A break ends the scan or,
 * given `resumesAt`, starts a search for a key to go on from. `Members` settles what is still open
 * on a copy, so it can be asked between pieces.
 */
#include "engine/base/MemberScanner.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace yard {
namespace {

/// No key of our own is longer; a longer one is passed over with its value.
constexpr size_t kMostKeyBytes = 256;
/// Between a kept member's key and its value.
constexpr std::string_view kColon = ": ";

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
/// What ends a number or a literal.
bool EndsWord(char c) {
  return IsWhiteSpace(c) || std::string_view(",:]}[{\"").find(c) != std::string_view::npos;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The key that a quoted key text stands for, or nothing.
std::optional<std::string> KeyOf(const std::string& quoted) {
  // The quotes count towards the limit, so at most 254 bytes stand between them.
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
    // A string passed over, and the text searched after a break, go by in long strides.
    if ((state == State::InString && !isEscaped && !isKept && !isKeyLike) ||
        state == State::Seeking) {
      const size_t stop = piece.find_first_of("\"\\", at);
      // The bytes skipped hold no backslash, so nothing among them escapes the byte at `stop`.
      if (stop != at) isAfterBackslash = false;
      if (stop == std::string_view::npos) break;
      at = stop;
    }
    const char c = piece[at];
    Step(c);
    // Backslashes pair up: after two in a row the second is itself escaped, and a quote that
    // follows counts.
    isAfterBackslash = c == '\\' && !isAfterBackslash;
    if (state == State::Ended || state == State::Broken) return false;
  }
  return true;
}

std::vector<std::string> MemberScanner::Members() const {
  std::vector<std::string> all = members;
  // As if the text ended here.
  Stretches<Found> found = stretches;
  // A resumed stretch whose closer nothing has followed counts as reaching the end. A sought
  // member still without its comma or closer is dropped, and anything else held is unsure.
  if (state == State::AfterEnd && isResumed) {
    found.End(false, hasEnded);
  } else if (isSought) {
    found.Drop();
  } else {
    found.Break();
  }
  found.ForEachCounted(sureKeys, [&](const Found& member) { all.push_back(member.member); });
  return all;
}

void MemberScanner::Step(char c) {
  const bool isBetween = state != State::InString && state != State::InKey &&
                         state != State::InSoughtKey && state != State::Seeking;
  if (isBetween && IsWhiteSpace(c)) {
    // Grows to one byte past the limit, so that `StepSought` can tell that a key beginning with it
    // is too long.
    if (white.size() <= kMostKeyBytes) white += c;
  } else if (isBetween) {
    wasAfterString = std::exchange(isAfterString, false);
  }
  switch (state) {
    case State::BeforeObject:
      Expect(c, '{', State::BeforeKey);
      return;
    case State::BeforeKey:
      if (c == '"') {
        key.assign(1, c);
        isEscaped = false;
        isAfterComma = false;
        state = State::InKey;
      } else if (c == '}' && !isAfterComma) {
        // `{}` closes here, while `{"a": 1,}` breaks at its brace.
        CloseStretch();
      } else if (!IsWhiteSpace(c)) {
        Break(c);
      }
      return;
    case State::InKey:
      // Stops one byte past the limit, which is enough for `KeyOf` to turn the key down.
      if (key.size() <= kMostKeyBytes) key += c;
      if (ClosesString(c)) {
        EndString();
        state = State::BeforeColon;
      }
      return;
    case State::BeforeColon:
      if (c == ':') {
        state = State::BeforeValue;
      } else if (!IsWhiteSpace(c)) {
        BreakAfter(c);
      }
      return;
    case State::BeforeValue:
      if (IsWhiteSpace(c)) return;
      // A word needs a byte of its own.
      if ((isSought && c != '"' && c != '-' && !IsDigit(c)) ||
          (EndsWord(c) && c != '"' && c != '[' && c != '{')) {
        Break(c);
        return;
      }
      BeginValue(c);
      return;
    case State::InValue:
      // Kept before the step, since the closer that ends the value also hands the member over.
      Keep(c);
      StepWithin(c);
      return;
    case State::InString:
      Keep(c);
      if (isKeyLike && (c == '\\' || lastString.size() > kMostKeyBytes)) {
        isKeyLike = false;
        lastString.clear();
      } else if (isKeyLike) {
        lastString += c;
      }
      if (!ClosesString(c)) return;
      EndString();
      if (closers.empty()) {
        EndValue();
      } else {
        state = State::InValue;
        // `StepWithin` left `Key` here when the string is a key, and `AfterValue` when it is a
        // value.
        within = within == Within::Key ? Within::Colon : Within::AfterValue;
      }
      return;
    case State::InWord:
      if (EndsWord(c)) {
        if (isSought && !IsIntegerKept()) {
          Break(c);
          return;
        }
        EndValue();
        // The byte that ends a word is not part of it, so it is read again as what follows the
        // value.
        Step(c);
      } else if (isSought && !IsDigit(c)) {
        Break(c);
      } else {
        Keep(c);
      }
      return;
    case State::AfterValue:
      if (c == ',' || c == '}') {
        // Only the comma or closer proves a sought member whole. From here the stretch is read
        // like the object itself.
        isResumed = isResumed || isSought;
        isSought = false;
        if (c == ',') {
          isAfterComma = true;
          state = State::BeforeKey;
        } else {
          CloseStretch();
        }
      } else if (!IsWhiteSpace(c)) {
        BreakAfter(c);
      }
      return;
    case State::AfterEnd:
      if (!IsWhiteSpace(c)) FollowEnd(c);
      return;
    case State::Seeking:
      if (c == '"' && !isAfterBackslash) {
        key.assign(1, c);
        state = State::InSoughtKey;
      }
      return;
    case State::InSoughtKey:
      StepSought(c);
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
    Break(c);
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
  // A value that is not kept is still followed to its end, since the next member can only be found
  // there.
  isKept = name && wants(*name);
  if (isKept) {
    member = key;
    member += kColon;
  }
  closers.clear();
  isEscaped = false;
  isString = c == '"';
  Keep(c);
  if (c == '"') {
    BeginString();
  } else if (c == '[' || c == '{') {
    Open(c);
    state = State::InValue;
  } else {
    state = State::InWord;
  }
}

void MemberScanner::Open(char c) {
  const bool isObject = c == '{';
  closers.push_back(isObject);
  within = isObject ? Within::KeyOrClose : Within::ValueOrClose;
}

void MemberScanner::StepWithin(char c) {
  // White space ends a word, so there it has to go on to the switch.
  if (IsWhiteSpace(c) && within != Within::Word) return;
  // Copied before `Close` pops it. `closers` is not empty here, because closing the last bracket
  // leaves this state.
  const bool isInObject = closers.back();
  switch (within) {
    case Within::ValueOrClose:
      if (c == ']') return Close();
      [[fallthrough]];
    case Within::Value:
      if (c == '"') {
        within = Within::AfterValue;
        BeginString();
      } else if (c == '[' || c == '{') {
        Open(c);
      } else if (EndsWord(c)) {
        Break(c);
      } else {
        within = Within::Word;
      }
      return;
    case Within::KeyOrClose:
      if (c == '}') return Close();
      [[fallthrough]];
    case Within::Key:
      if (c != '"') return Break(c);
      within = Within::Key;
      BeginString();
      return;
    case Within::Colon:
      if (c != ':') return BreakAfter(c);
      within = Within::Value;
      return;
    case Within::Word:
      if (!EndsWord(c)) return;
      within = Within::AfterValue;
      return StepWithin(c);
    case Within::AfterValue:
      if (c == ',') {
        within = isInObject ? Within::Key : Within::Value;
      } else if (c == (isInObject ? '}' : ']')) {
        Close();
      } else {
        BreakAfter(c);
      }
      return;
  }
}

void MemberScanner::Close() {
  closers.pop_back();
  if (closers.empty()) {
    EndValue();
  } else {
    within = Within::AfterValue;
  }
}

void MemberScanner::EndValue() {
  if (isKept) {
    std::string name = KeyOf(key).value_or("");
    if (isResumed || isSought) {
      // Held before the byte after the value is seen; if that byte is out of place, `Break` drops
      // a sought member again.
      stretches.Hold({std::move(name), std::move(member)});
    } else {
      sureKeys.insert(std::move(name));
      members.push_back(std::move(member));
    }
  }
  member.clear();
  isKept = false;
  state = State::AfterValue;
}

void MemberScanner::Keep(char c) {
  if (!isKept) return;
  // With a limit of 4, a value of 4 bytes is kept, and a fifth byte drops the whole member.
  if (member.size() - key.size() - kColon.size() >= mostValueBytes) {
    isKept = false;
    member.clear();
    return;
  }
  member += c;
}

void MemberScanner::Break(char c, bool isAfterQuote) {
  if (!resumesAt) {
    state = State::Broken;
    return;
  }
  hasBroken = true;
  if (isSought) {
    // Holds at most the sought member, as the break that began the search emptied the stretch.
    stretches.Drop();
  } else {
    stretches.Break();
  }
  isSought = isResumed = isKept = false;
  member.clear();
  if (!isAfterQuote) {
    state = State::Seeking;
    // `c` may itself be the quote that opens the next key, as in `1 "b": 2`.
    Step(c);
    return;
  }
  // That quote may open a key of its own.
  key = "\"" + white;
  // In `"a": "x "b": 1,` the quote before `b` has just closed a string. Tried as an opener, it
  // gives the key `b`.
  state = State::InSoughtKey;
  StepSought(c);
}

void MemberScanner::CloseStretch() {
  if (!resumesAt) {
    hasEnded = true;
    state = State::Ended;
    return;
  }
  // A resumed stretch leaves `hasEnded` alone, as only what follows its closer shows whose closer
  // it was.
  hasEnded = hasEnded || !isResumed;
  state = State::AfterEnd;
}

void MemberScanner::FollowEnd(char c) {
  // A member of an object within another value is followed by more of the outer structure.
  const bool isNested = c == ',' || c == '}' || c == ']';
  // Has to come before `Break`, which would file the whole stretch as unsure.
  if (isResumed) stretches.End(isNested, hasEnded);
  isResumed = false;
  Break(c);
}

void MemberScanner::StepSought(char c) {
  if (c == '\\' || key.size() > kMostKeyBytes) {
    state = State::Seeking;
    return;
  }
  key += c;
  if (c != '"') return;
  const std::string name = key.substr(1, key.size() - 2);
  // In `x", "b": 1` the first two quotes enclose a comma and a space, which is turned down as a
  // key; the second quote then opens `b`.
  if (resumesAt(name) && wants(name)) {
    isSought = true;
    EndString();
    state = State::BeforeColon;
  } else {
    // This quote may open another.
    key.assign(1, c);
  }
}

void MemberScanner::BeginString() {
  state = State::InString;
  lastString.assign(1, '"');
  isKeyLike = true;
}

void MemberScanner::EndString() {
  isAfterString = true;
  // From here `white` holds what follows this quote, for `Break` to put behind it when it tries
  // the quote as an opener.
  white.clear();
}

void MemberScanner::BreakAfter(char c) {
  // A string that a colon follows may be the key of a member that stands there.
  const bool isKey = wasAfterString && isKeyLike && c == ':';
  const std::string name = isKey ? lastString.substr(1, lastString.size() - 2) : "";
  if (!isKey || !resumesAt(name) || !wants(name)) {
    Break(c, wasAfterString);
    return;
  }
  // Reached at a colon after a string value: `"a": "b": 1,` goes on with `b` as the key and 1 as
  // its value.
  const std::string quoted = lastString;
  // Settles the stretch so far, and must come first because it clears `isSought`. The space opens
  // nothing, and the search it starts is replaced below.
  Break(' ');
  key = quoted;
  isSought = true;
  state = State::BeforeValue;
}

bool MemberScanner::IsIntegerKept() const {
  // Takes 0, -0 and -12, but not 007 or a lone minus. A number that outgrew `mostValueBytes` is no
  // longer kept and fails too.
  if (!isKept) return false;
  std::string_view word = std::string_view(member).substr(key.size() + kColon.size());
  if (word.starts_with('-')) word.remove_prefix(1);
  return !word.empty() && std::ranges::all_of(word, IsDigit) &&
         (word.size() == 1 || word.front() != '0');
}

}  // namespace yard
