/*
 * Cuts a line into words and hands them out from left to right, with `next` as the shared
 * position: Text and the readers built on it move it on, and throw at the end of the line.
 */
#include "playtest/scenario/Words.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "playtest/harness/Session.h"

namespace yard {

Words::Words(const std::string& line) {
  std::istringstream input(line);
  // A # ends the line only where a word would start, so `a#b` is one word. Quotes keep spaces:
  // `text "Hello you"` is two words.
  for (std::string word; input >> std::ws && !input.eof() && input.peek() != '#';) {
    if (!(input >> std::quoted(word))) throw PlaytestFailure("a quote is not closed");
    words.push_back(word);
  }
}

void Words::RequireEnd() const {
  if (!IsAtEnd()) throw PlaytestFailure("\"{}\" is one word too many", words[next]);
}

std::string Words::Text() {
  if (IsAtEnd()) throw PlaytestFailure("the line ends too soon");
  return words[next++];
}

template <class T>
T Words::Parse() {
  const std::string word = Text();
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so the end is checked too: `12px`
  // would give 12, but is refused.
  if (error != std::errc() || end != word.data() + word.size()) {
    throw PlaytestFailure("\"{}\" is not a number that fits here", word);
  }
  return value;
}

float Words::Number() { return Parse<float>(); }

int Words::Integer() { return Parse<int>(); }

bool Words::Take(std::string_view word) {
  // A word that does not match stays in place, so callers can try one after another.
  if (IsAtEnd() || words[next] != word) return false;
  ++next;
  return true;
}

bool Words::Compare(double value) {
  const std::string sign = Text();
  const auto other = Parse<double>();
  if (sign == "=") return value == other;
  if (sign == "<") return value < other;
  if (sign == ">") return value > other;
  if (sign == "<=") return value <= other;
  if (sign == ">=") return value >= other;
  throw PlaytestFailure("\"{}\" is none of = < > <= >=", sign);
}

}  // namespace yard
