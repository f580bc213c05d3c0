#pragma once

#include "core/profile/UserData.h"

namespace yard {

/// A player with something in every list, and short boards so that most changes fall elsewhere.
UserData SampleProfile();

}  // namespace yard
