/*
 * Gathers error lines through a log listener and counts the living collectors, so that other code
 * can ask whether an error is expected now.
 */
#include "support/ExpectedErrors.h"

#include <algorithm>

namespace yard {
namespace {

// A count and not a flag, so that when two collectors overlap, the end of one leaves the other in
// force.
int collectors = 0;

}  // namespace

ExpectedErrors::ExpectedErrors()
    : listener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) lines.emplace_back(line);
      }) {
  ++collectors;
}

ExpectedErrors::~ExpectedErrors() { --collectors; }

bool ExpectedErrors::IsCollecting() { return collectors > 0; }

bool ExpectedErrors::Mention(std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace yard
