#pragma once

#include "support/EventReader.h"
#include "support/GameTest.h"

namespace yard {

/// Reads back what the real clients have written.
class ServicesTest : public GameTest {
 protected:
  ServicesTest() { Events(); }

  /// Each of these gives what is new since it was last called, as `name parameter=value ...`.
  Lines Events() { return analytics.Take(); }
  Lines Attributions() { return attributions.Take(); }

  /// Long enough for every client to have started.
  void FinishStartUp() { Steps(6); }

 private:
  EventReader analytics{folder, "analytics.jsonl"};
  EventReader attributions{folder, "attribution.jsonl"};
};

}  // namespace yard
