#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/World.h"

namespace yard {

/// A fixture whose frames each run exactly one physics step at time scale 1.
class SteppedTest : public testing::Test {
 protected:
  void Steps(int count) {
    for (int i = 0; i < count; ++i) RunFrame(kStepLength);
  }
  void RunFor(double seconds) { Steps(static_cast<int>(std::lround(seconds / kStepLength))); }

 private:
  virtual void RunFrame(double seconds) = 0;
};

}  // namespace yard
