/*
 * Turns what was added to an event file since the last read into one string per event, with the
 * parameters in the order they were written.
 */
#include "support/EventReader.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/harness/TemporaryFolder.h"

namespace yard {

Lines EventReader::Take() {
  const std::string text = folder.Read(file);
  // `exchange` gives the old count and stores the new one: with 100 bytes read before and 130 in
  // the file now, only the last 30 are parsed.
  std::istringstream fresh(text.substr(std::exchange(bytesRead, text.size())));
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

}  // namespace yard
