#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"

namespace yard {

/// Finds members of one JSON object in a text given in pieces, without ever holding the text:
/// keeps the text of each member whose key is wanted, and passes over the rest. It reads the
/// object's structure only, and stops where that ends or breaks. A wanted value longer than
/// `mostValueBytes` is passed over too.
class MemberScanner {
 public:
  MemberScanner(FunctionRef<bool(std::string_view key)> wants, size_t mostValueBytes)
      : wants(wants), mostValueBytes(mostValueBytes) {}

  /// Takes the next piece of the text. False once the object has ended or its structure broke,
  /// when no more is needed.
  bool Take(std::string_view piece);

  /// Each wanted member as it stands in the text, `"key": value`, in the text's order.
  const std::vector<std::string>& Members() const { return members; }
  /// Whether the object ended whole.
  bool HasEnded() const { return state == State::Ended; }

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
    Ended,
    Broken,
  };

  /// Takes one byte, and where a value ends, the member.
  void Step(char c);
  /// `wanted`, after any white space, leads to `next`; anything else breaks the structure.
  void Expect(char c, char wanted, State next);
  /// Follows the escapes inside a string: whether `c` is the quote that ends it.
  bool ClosesString(char c);
  void BeginValue(char c);
  void EndValue();
  void Keep(char c);

  FunctionRef<bool(std::string_view key)> wants;
  size_t mostValueBytes;
  State state = State::BeforeObject;
  /// Inside a string: the byte after a backslash.
  bool isEscaped = false;
  /// Of brackets inside the value.
  int depth = 0;
  /// The key, with its quotes, as it stands.
  std::string key;
  bool isKept = false;
  std::string member;
  std::vector<std::string> members;
};

}  // namespace yard
