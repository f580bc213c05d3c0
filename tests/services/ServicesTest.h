#pragma once

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameTest.h"

namespace yard {

using Lines = std::vector<std::string>;

/// Reads back what the real clients have written.
class ServicesTest : public GameTest {
 protected:
  ServicesTest() { Events(); }

  /// Each of these gives what is new since it was last called, as `name parameter=value ...`.
  Lines Events() { return Take("analytics.jsonl"); }
  Lines Attributions() { return Take("attribution.jsonl"); }

  /// Long enough for every client to have started.
  void FinishStartUp() { Steps(6); }

 private:
  Lines Take(const std::string& file) {
    const std::string text = folder.Read(file);
    std::istringstream fresh(text.substr(std::exchange(bytesRead[file], text.size())));
    Lines events;
    for (std::string line; std::getline(fresh, line);) {
      auto json = nlohmann::ordered_json::parse(line);
      std::string& event = events.emplace_back(json.at("event"));
      for (const auto& parameter : json["parameters"].items()) {
        event += " " + parameter.key() + "=" + parameter.value().dump();
      }
    }
    return events;
  }

  std::map<std::string, size_t> bytesRead;
};

}  // namespace yard
