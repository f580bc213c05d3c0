/*
 * Prints a subcommand's result as one compact line of JSON and flushes it.
 */
#include "playtest/Subcommand.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace yard {

void PrintResult(const nlohmann::ordered_json& result) {
  // With the replace handler, invalid UTF-8 comes out as U+FFFD; by default dump would throw.
  fmt::print("{}\n", result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  std::fflush(stdout);
}

}  // namespace yard
