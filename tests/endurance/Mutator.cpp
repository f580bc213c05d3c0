/*
 * Changes a text at random places, drawing from a seeded source so that a run can be repeated.
 * Mutate makes one to four changes and Change picks the kind: a new byte, a cut, a copied piece,
 * an inserted token or a whole value replaced. Most draws replace a value, which tends to keep the
 * structure around it readable.
 */
#include "endurance/Mutator.h"

#include <algorithm>
#include <array>

namespace yard {
namespace {

constexpr int kMostChanges = 4;
constexpr size_t kLongestPiece = 80;
constexpr std::string_view kSeparators = ",:[]{}\n";

constexpr std::array kNumbers{"0",
                              "1",
                              "-1",
                              "2",
                              "3",
                              "7",
                              "8",
                              "24",
                              "50",
                              "51",
                              "9999",
                              "10000",
                              "2147483647",
                              "-2147483648",
                              "2147483648",
                              "9223372036854775807",
                              "-9223372036854775808",
                              "18446744073709551616",
                              "0.5",
                              "-0",
                              "1e38",
                              "1e999"};
constexpr std::array kTokens{"",       "null", "true", "false", "nan",     "inf",     "[]",  "{}",
                             "[null]", "\"\"", "\"",   "\\",    "\\u0000", "\\ud800", ",",   "\n",
                             "\r",     "|",    "~",    " ",     "None",    "Money",   "\xff"};

}  // namespace

std::string Mutator::Mutate(std::string text) {
  // A change can leave the text empty, and Below would then divide by zero.
  for (int left = dice.Range(1, kMostChanges + 1); left > 0 && !text.empty(); --left) Change(text);
  return text;
}

void Mutator::Change(std::string& text) {
  const size_t at = Below(text.size());
  const auto replaceValueAt = [&](size_t inside, const char* value) {
    // With no separator before it, find_last_of gives npos and the sum wraps to 0; with none after
    // it, the count runs past the end and replace stops there. In {"a":12} a hit on the 1 replaces
    // just the 12.
    const size_t start = text.find_last_of(kSeparators, inside) + 1;
    text.replace(start, text.find_first_of(kSeparators, start) - start, value);
  };
  switch (dice.Range(0, 16)) {
    case 0:
      text[at] = static_cast<char>(dice.Next());
      return;
    case 1:
      return text.resize(at);
    case 2:
      text.erase(at, Below(kLongestPiece));
      return;
    case 3: {
      const std::string piece = text.substr(at, Below(kLongestPiece));
      text.insert(Below(text.size()), piece);
      return;
    }
    case 4:
      text.insert(at, dice.Pick(kTokens));
      return;
    case 5:
    case 6:
      return replaceValueAt(at, dice.Pick(kTokens));
    default:
      // With no digit from here on, the search gives npos and the change falls after the last
      // separator of the text.
      return replaceValueAt(text.find_first_of("0123456789", at), dice.Pick(kNumbers));
  }
}

}  // namespace yard
