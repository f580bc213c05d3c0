#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"

namespace yard {

/// A map's sky, from the top of the screen to the bottom.
struct BackgroundColor {
  Color startColor = kClear;
  Color endColor = kWhite;
};
BOOST_DESCRIBE_STRUCT(BackgroundColor, (), (startColor, endColor))

}  // namespace yard
