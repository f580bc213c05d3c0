#pragma once

#include "engine/base/Describe.h"

namespace yard {

/// How a change is spread over its time. "In" starts gently and "Out" ends gently; "Back"
/// overshoots. `Step` holds the old value to the very end.
enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce
};
BOOST_DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
                    InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutBack, OutElastic,
                    OutBounce)

/// How much of the change is made at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float ApplyEase(Ease ease, float t);

}  // namespace yard
