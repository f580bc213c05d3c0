#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/Stretches.h"

namespace yard {

/// Finds members of one JSON object in a text given in pieces, without ever holding the text:
/// keeps the text of each member whose key is wanted, and passes over the rest. It reads the
/// object's structure only, and stops where that ends or breaks. A wanted value longer than
/// `mostValueBytes` is passed over too.
///
/// Given `resumesAt`, of wanted keys, it reads on after a break as `ReadMembersLeniently` does:
/// from the next member of such a key that stands whole, holding what it finds there until the
/// stretch shows that it stood in the object itself.
class MemberScanner {
 public:
  MemberScanner(FunctionRef<bool(std::string_view key)> wants, size_t mostValueBytes,
                FunctionRef<bool(std::string_view key)> resumesAt = {})
      : wants(wants), resumesAt(resumesAt), mostValueBytes(mostValueBytes) {}

  /// Takes the next piece of the text. False once no more is needed: once the object has ended
  /// or its structure broke, with nothing to read on from.
  bool Take(std::string_view piece);

  /// Each wanted member as it stands in the text, `"key": value`: those before any break in the
  /// text's order, then those that stood whole after it.
  std::vector<std::string> Members() const;
  /// Whether the object ended whole.
  bool HasEnded() const { return hasEnded && !hasBroken; }
  /// Whether its structure broke somewhere.
  bool HasBroken() const { return hasBroken; }
  /// Whether a member of the key was found before any break.
  bool HasFoundBeforeAnyBreak(std::string_view key) const { return sureKeys.contains(key); }

 private:
  enum class State {
    BeforeObject,
    BeforeKey,
    InKey,
    BeforeColon,
    BeforeValue,
    InValue,
    InString,
    InWord,
    AfterValue,
    /// After the closer of the object, or of a stretch read after a break.
    AfterEnd,
    /// After a break: for a quote that no backslash escapes.
    Seeking,
    /// After such a quote, for the key it might open.
    InSoughtKey,
    Ended,
    Broken,
  };

  /// A member found after a break, by its key.
  struct Found {
    std::string key;
    std::string member;
  };

  /// Takes one byte, and where a value ends, the member.
  void Step(char c);
  /// `wanted`, after any white space, leads to `next`; anything else breaks the structure.
  void Expect(char c, char wanted, State next);
  /// Follows the escapes inside a string: whether `c` is the quote that ends it.
  bool ClosesString(char c);
  void BeginValue(char c);
  /// Within a value's brackets, its structure as `ReadMembersLeniently` reads it.
  void StepWithin(char c);
  void Open(char c);
  void Close();
  void EndValue();
  void Keep(char c);
  /// The structure broke at `c`: what the stretch read is unsure, and the search begins again,
  /// from `c` or from the last quote before it.
  void Break(char c, bool isAfterQuote = false);
  /// At the closer of the object, or of a stretch read after a break.
  void CloseStretch();
  /// `c` follows that closer.
  void FollowEnd(char c);
  void StepSought(char c);
  void BeginString();
  void EndString();
  /// The structure broke at `c`, where a string may have stood just before it.
  void BreakAfter(char c);
  /// Whether the kept value is an integer as JSON writes it.
  bool IsIntegerKept() const;

  FunctionRef<bool(std::string_view key)> wants;
  FunctionRef<bool(std::string_view key)> resumesAt;
  size_t mostValueBytes;
  State state = State::BeforeObject;
  /// Inside a string: the byte after a backslash.
  bool isEscaped = false;
  /// Of the whole text: whether the byte before this one is a backslash that escapes.
  bool isAfterBackslash = false;
  /// What is expected next within a value's brackets.
  enum class Within { Value, ValueOrClose, Key, KeyOrClose, Colon, Word, AfterValue };
  Within within = Within::Value;
  /// Of the brackets open within the value: true for an object.
  std::vector<bool> closers;
  /// The key, with its quotes, as it stands.
  std::string key;
  /// What stood between the last quote and this byte, when only white space did.
  std::string white;
  bool isKept = false;
  bool isString = false;
  /// Reading a member that might begin a stretch after a break, until it is seen whole.
  bool isSought = false;
  bool isResumed = false;
  /// Before a key that must follow.
  bool isAfterComma = false;
  bool hasEnded = false;
  bool hasBroken = false;
  std::string member;
  /// The last string, with its quotes, while it could be a key: short, and without escapes.
  std::string lastString;
  bool isKeyLike = false;
  /// Whether only white space stands between the last string and this byte, and stood before it.
  bool isAfterString = false;
  bool wasAfterString = false;
  /// Those read before any break.
  std::vector<std::string> members;
  std::set<std::string, std::less<>> sureKeys;
  /// Those found after a break.
  Stretches<Found> stretches;
};

}  // namespace yard
