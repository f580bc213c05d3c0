/*
 * Hands each log line to the callbacks of all living listeners in the order they were made, or to
 * standard error while there is none.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

namespace yard {
namespace {

// Built on first use, so a static listener elsewhere can register during start-up.
std::vector<const LogListener::Callback*>& Listeners() {
  static std::vector<const LogListener::Callback*> listeners;
  return listeners;
}

}  // namespace

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
  Listeners().push_back(&this->callback);
}

LogListener::~LogListener() { std::erase(Listeners(), &callback); }

void WriteLog(LogLevel level, std::string_view line) {
  if (Listeners().empty()) fmt::print(stderr, "{}\n", line);
  for (const auto* listener : Listeners()) (*listener)(level, line);
}

}  // namespace yard
