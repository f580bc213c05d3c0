#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// Two halves of a name, which are drawn independently.
struct FakeName {
  std::string firstName;
  std::string lastName;
};
BOOST_DESCRIBE_STRUCT(FakeName, (), (firstName, lastName))

/// Names for generated players.
struct ConfigName : ConfigTable {
  std::vector<FakeName> fakeNames;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigName, (), (fakeNames))

}  // namespace yard
