#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "playtest/harness/Registered.h"

namespace CLI {
class App;
}

namespace yard {

/// Does a subcommand's work with this seed. False, or an exception, is a failure.
using SubcommandBody = std::function<bool(uint64_t seed)>;

/// A subcommand of `playtest`: a function that declares its options and returns its body.
using Subcommand = Registered<SubcommandBody(CLI::App&)>;

/// One result, as one line of standard output.
void PrintResult(const nlohmann::ordered_json& result);

}  // namespace yard
