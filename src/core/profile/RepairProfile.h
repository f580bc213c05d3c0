#pragma once

namespace yard {

class Random;
struct ConfigTables;
struct UserData;

/// Mends each member of a loaded profile that the game could not run on, and leaves the rest alone.
void RepairProfile(UserData& profile, const ConfigTables& tables, Random& random);

}  // namespace yard
