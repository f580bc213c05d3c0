/*
 * Runs the tests with SDL's offscreen video and dummy audio, and turns an error logged while
 * ExpectedErrors isn't collecting into a failure of the test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "support/ExpectedErrors.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);

  const yard::LogListener failOnError([](yard::LogLevel level, std::string_view line) {
    if (level == yard::LogLevel::Error && !yard::ExpectedErrors::IsCollecting()) {
      ADD_FAILURE() << "Logged error: " << line;
    }
  });
  return RUN_ALL_TESTS();
}
