#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yard {

/// The words of one line of a scenario, read from the left. Double quotes keep spaces in a word,
/// and a word that begins with # starts a comment. Reading what is not there throws.
class Words {
 public:
  explicit Words(const std::string& line);

  bool IsAtEnd() const { return next == words.size(); }
  void RequireEnd() const;

  std::string Text();
  float Number();
  /// `fallback` at the end of the line.
  float NumberOr(float fallback) { return IsAtEnd() ? fallback : Number(); }
  int Integer();
  /// Takes the next word only if it is this one.
  bool Take(std::string_view word);
  /// Reads a comparison such as ">= 3" and applies it to `value`.
  bool Compare(double value);

 private:
  template <class T>
  T Parse();

  std::vector<std::string> words;
  size_t next = 0;
};

}  // namespace yard
